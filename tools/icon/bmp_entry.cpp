#include "tools/icon/bmp_entry.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/icon/little_endian.h"

namespace qorvel::icon {
namespace {

constexpr std::uint32_t InfoHeaderSize = 40;

std::string sizeName(const IconPicture& picture) {
  return std::to_string(picture.size()) + " x " + std::to_string(picture.size());
}

class Palette {
 public:
  Palette(std::size_t capacity, std::string picture) : capacity_(capacity), picture_(std::move(picture)) {
    colours_.push_back(Rgb{});
  }

  std::uint8_t indexOf(Rgb colour) {
    const auto found = std::find(colours_.begin(), colours_.end(), colour);
    if (found != colours_.end()) return static_cast<std::uint8_t>(found - colours_.begin());
    if (colours_.size() == capacity_) {
      throw std::runtime_error("The " + picture_ + " icon image needs more than " +
                               std::to_string(capacity_) + " colours");
    }
    colours_.push_back(colour);
    return static_cast<std::uint8_t>(colours_.size() - 1);
  }

  void write(LittleEndianWriter& out) const {
    for (std::size_t i = 0; i < capacity_; ++i) {
      const Rgb colour = i < colours_.size() ? colours_[i] : Rgb{};
      out.u8(colour.b);
      out.u8(colour.g);
      out.u8(colour.r);
      out.u8(0);
    }
  }

 private:
  std::size_t capacity_;
  std::string picture_;
  std::vector<Rgb> colours_;
};

// The bytes of one row of a bitmap, which Windows pads to a multiple of 4.
std::uint32_t bitmapRowBytes(int width, int bitsPerPixel) {
  const auto bits = static_cast<std::uint32_t>(width * bitsPerPixel);
  return (bits + 31) / 32 * 4;
}

// Packs one row of palette indices or mask bits, leftmost pixel in the
// highest bits of its byte, and pads it as Windows expects.
class RowPacker {
 public:
  RowPacker(std::vector<std::uint8_t>& out, int bitsPerPixel) : out_(out), bits_(bitsPerPixel) {}

  void add(std::uint32_t value) {
    byte_ = static_cast<std::uint8_t>(byte_ | value << (8 - bits_ - used_));
    used_ += bits_;
    if (used_ == 8) flushByte();
    ++pixels_;
  }

  void endRow() {
    if (used_ > 0) flushByte();
    const std::uint32_t padded = bitmapRowBytes(pixels_, bits_);
    while (rowBytes_ < padded) {
      out_.push_back(0);
      ++rowBytes_;
    }
    pixels_ = 0;
    rowBytes_ = 0;
  }

 private:
  void flushByte() {
    out_.push_back(byte_);
    ++rowBytes_;
    byte_ = 0;
    used_ = 0;
  }

  std::vector<std::uint8_t>& out_;
  int bits_;
  std::uint8_t byte_ = 0;
  int used_ = 0;
  int pixels_ = 0;
  std::uint32_t rowBytes_ = 0;
};

}  // namespace

std::vector<std::uint8_t> encodeBmpEntry(const IconPicture& picture, int bitsPerPixel) {
  if (bitsPerPixel != 4 && bitsPerPixel != 8) {
    throw std::runtime_error("A BMP icon image holds 4 or 8 bits a pixel, not " + std::to_string(bitsPerPixel));
  }
  const int size = picture.size();
  Palette palette{std::size_t{1} << bitsPerPixel, sizeName(picture)};
  std::vector<std::uint8_t> colourRows;
  std::vector<std::uint8_t> maskRows;
  RowPacker colours{colourRows, bitsPerPixel};
  RowPacker mask{maskRows, 1};
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t opacity = picture.opacityAt(x, y);
      if (opacity != Opaque && opacity != Transparent) {
        throw std::runtime_error("The " + sizeName(picture) +
                                 " icon image has a pixel that is neither opaque nor transparent");
      }
      const bool opaque = opacity == Opaque;
      colours.add(opaque ? palette.indexOf(picture.at(x, y)) : 0);
      mask.add(opaque ? 0 : 1);
    }
    colours.endRow();
    mask.endRow();
  }

  std::vector<std::uint8_t> entry;
  LittleEndianWriter out{entry};
  // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
  out.u32(InfoHeaderSize);
  out.u32(static_cast<std::uint32_t>(size));
  out.u32(static_cast<std::uint32_t>(size * 2));
  out.u16(1);
  out.u16(static_cast<std::uint32_t>(bitsPerPixel));
  out.u32(0);  // BI_RGB
  out.u32(static_cast<std::uint32_t>(colourRows.size() + maskRows.size()));
  out.u32(0);
  out.u32(0);
  out.u32(0);  // every palette entry of the bit depth
  out.u32(0);
  palette.write(out);
  entry.insert(entry.end(), colourRows.begin(), colourRows.end());
  entry.insert(entry.end(), maskRows.begin(), maskRows.end());
  return entry;
}

}  // namespace qorvel::icon
