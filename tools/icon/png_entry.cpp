#include "tools/icon/png_entry.h"

#include <cstdlib>
#include <utility>

#include "tools/icon/zlib_stream.h"

namespace qorvel::icon {
namespace {

constexpr std::size_t BytesPerPixel = 4;

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

void bigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(std::vector<std::uint8_t>& file, const char (&type)[5], const std::vector<std::uint8_t>& data) {
  bigEndian(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  bigEndian(file, crc32(file, typeAt));
}

std::uint8_t paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  if (toUp <= toUpLeft) return static_cast<std::uint8_t>(up);
  return static_cast<std::uint8_t>(upLeft);
}

// The row through filter type 0 (none) to 4 (Paeth), the type byte first.
std::vector<std::uint8_t> filtered(const std::vector<std::uint8_t>& row, const std::vector<std::uint8_t>& above,
                                   std::uint8_t type) {
  std::vector<std::uint8_t> out{type};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int left = i >= BytesPerPixel ? row[i - BytesPerPixel] : 0;
    const int up = above[i];
    const int upLeft = i >= BytesPerPixel ? above[i - BytesPerPixel] : 0;
    int predicted = 0;
    switch (type) {
      case 1: predicted = left; break;
      case 2: predicted = up; break;
      case 3: predicted = (left + up) / 2; break;
      case 4: predicted = paeth(left, up, upLeft); break;
      default: break;
    }
    out.push_back(static_cast<std::uint8_t>(row[i] - predicted));
  }
  return out;
}

std::uint32_t signedSum(const std::vector<std::uint8_t>& filteredRow) {
  std::uint32_t sum = 0;
  for (std::size_t i = 1; i < filteredRow.size(); ++i) {
    sum += static_cast<std::uint32_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(filteredRow[i]))));
  }
  return sum;
}

// The image's rows, each through its filter; the adaptive choice takes for
// each row the type that leaves it the smallest sum of bytes, read as
// signed, the usual guess at what compresses best.
enum class FilterChoice { None, Sub, Up, Average, Paeth, Adaptive };

std::vector<std::uint8_t> filteredImage(const IconPicture& picture, FilterChoice choice) {
  const auto size = static_cast<std::size_t>(picture.size());
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> above(size * BytesPerPixel, 0);
  for (int y = 0; y < picture.size(); ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < picture.size(); ++x) {
      const std::uint8_t opacity = picture.opacityAt(x, y);
      // The colour of a pixel that shows nothing is left out, as zeros.
      const Rgb colour = opacity == Transparent ? Rgb{} : picture.at(x, y);
      row.insert(row.end(), {colour.r, colour.g, colour.b, opacity});
    }
    std::vector<std::uint8_t> best;
    if (choice == FilterChoice::Adaptive) {
      best = filtered(row, above, 0);
      for (std::uint8_t type = 1; type <= 4; ++type) {
        auto candidate = filtered(row, above, type);
        if (signedSum(candidate) < signedSum(best)) best = std::move(candidate);
      }
    } else {
      best = filtered(row, above, static_cast<std::uint8_t>(choice));
    }
    out.insert(out.end(), best.begin(), best.end());
    above = std::move(row);
  }
  return out;
}

// No one way of filtering compresses every picture best: an icon's rows
// often repeat their own pixels, which no filter at all keeps for the
// matches to find. So each way is tried and the smallest stream kept.
std::vector<std::uint8_t> smallestImageData(const IconPicture& picture) {
  std::vector<std::uint8_t> smallest;
  for (const FilterChoice choice : {FilterChoice::None, FilterChoice::Sub, FilterChoice::Up, FilterChoice::Average,
                                    FilterChoice::Paeth, FilterChoice::Adaptive}) {
    auto compressed = zlibCompressed(filteredImage(picture, choice));
    if (smallest.empty() || compressed.size() < smallest.size()) smallest = std::move(compressed);
  }
  return smallest;
}

}  // namespace

std::vector<std::uint8_t> encodePngEntry(const IconPicture& picture) {
  std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  bigEndian(header, static_cast<std::uint32_t>(picture.size()));
  bigEndian(header, static_cast<std::uint32_t>(picture.size()));
  // 8 bits a channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", smallestImageData(picture));
  chunk(file, "IEND", {});
  return file;
}

}  // namespace qorvel::icon
