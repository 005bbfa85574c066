#include "app/skin/bitmap.h"

#include <cstddef>
#include <cstdint>

#include "app/skin/rle8.h"

namespace qorvel {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t MaxPaletteSize = 256;
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::int32_t i32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(u32At(bytes, offset));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Every row of a bitmap file is padded to a whole number of 32-bit words.
std::size_t rowStride(int width) { return (static_cast<std::size_t>(width) + 3) / 4 * 4; }

// The pixels of an uncompressed file, top row first.
std::vector<std::uint8_t> uncompressedPixelsOf(std::span<const std::uint8_t> file,
                                               std::uint32_t pixelOffset, std::int32_t width,
                                               std::int32_t height) {
  const std::size_t stride = rowStride(width);
  if (std::uint64_t{pixelOffset} + std::uint64_t{stride} * static_cast<std::uint64_t>(height) >
      file.size()) {
    throw BitmapError("The bitmap's pixels are cut short");
  }
  std::vector<std::uint8_t> indices;
  indices.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y) {
    const auto row = file.begin() + static_cast<std::ptrdiff_t>(
                                        pixelOffset + static_cast<std::size_t>(height - 1 - y) * stride);
    indices.insert(indices.end(), row, row + width);
  }
  return indices;
}

// A few bytes of RLE8 can describe any number of pixels, so the file's size
// does not bound the picture's as it does for an uncompressed one.
constexpr std::uint64_t MostRle8Pixels = std::uint64_t{1} << 26;

std::vector<std::uint8_t> rle8PixelsOf(std::span<const std::uint8_t> file, std::uint32_t pixelOffset,
                                       std::uint32_t streamSize, std::int32_t width,
                                       std::int32_t height) {
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > MostRle8Pixels) {
    throw BitmapError("The bitmap is too large to be read");
  }
  if (std::uint64_t{pixelOffset} + streamSize > file.size()) {
    throw BitmapError("The bitmap's pixels are cut short");
  }
  return decodeRle8(file.subspan(pixelOffset, streamSize), width, height);
}

// Every row padded to whole 32-bit words, bottom-up.
std::vector<std::uint8_t> uncompressedRowsOf(const PalettedBitmap& bitmap) {
  const std::size_t stride = rowStride(bitmap.width);
  std::vector<std::uint8_t> out;
  out.reserve(stride * static_cast<std::size_t>(bitmap.height));
  for (int y = bitmap.height - 1; y >= 0; --y) {
    const auto row = bitmap.indices.begin() +
                     static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) *
                                                 static_cast<std::size_t>(bitmap.width));
    out.insert(out.end(), row, row + bitmap.width);
    out.resize(out.size() + stride - static_cast<std::size_t>(bitmap.width), 0);
  }
  return out;
}

}  // namespace

PalettedBitmap readBitmap(std::span<const std::uint8_t> file) {
  if (file.size() < FileHeaderSize + InfoHeaderSize) {
    throw BitmapError("The file is too short to be a bitmap");
  }
  if (file[0] != 'B' || file[1] != 'M') {
    throw BitmapError("The file is not a Windows bitmap");
  }
  const std::uint32_t pixelOffset = u32At(file, 10);
  const std::uint32_t infoSize = u32At(file, 14);
  const std::int32_t width = i32At(file, 18);
  const std::int32_t height = i32At(file, 22);
  const std::uint16_t bitsPerPixel = u16At(file, 28);
  const std::uint32_t compression = u32At(file, 30);
  const std::uint32_t imageSize = u32At(file, 34);
  const std::uint32_t coloursUsed = u32At(file, 46);

  if (infoSize < InfoHeaderSize) {
    throw BitmapError("The bitmap's header is of an unknown kind");
  }
  if (bitsPerPixel != 8) {
    throw BitmapError("Only bitmaps of 8 bits per pixel are read");
  }
  if (compression != BiRgb && compression != BiRle8) {
    throw BitmapError("Only uncompressed or RLE8-compressed bitmaps are read");
  }
  if (width <= 0 || height <= 0) {
    throw BitmapError("Only bottom-up bitmaps with at least one pixel are read");
  }
  const std::size_t paletteSize = coloursUsed == 0 ? MaxPaletteSize : coloursUsed;
  if (paletteSize > MaxPaletteSize) {
    throw BitmapError("The bitmap's palette has more than 256 colours");
  }

  // Sizes are summed in 64 bits so that no header value can wrap them round.
  const std::uint64_t paletteStart = std::uint64_t{FileHeaderSize} + infoSize;
  if (paletteStart + 4 * paletteSize > file.size()) {
    throw BitmapError("The bitmap's palette is cut short");
  }

  PalettedBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  for (std::size_t entry = 0; entry < paletteSize; ++entry) {
    const std::size_t at = static_cast<std::size_t>(paletteStart) + 4 * entry;
    bitmap.palette.push_back(Rgb{file[at + 2], file[at + 1], file[at]});
  }
  bitmap.indices = compression == BiRle8 ? rle8PixelsOf(file, pixelOffset, imageSize, width, height)
                                         : uncompressedPixelsOf(file, pixelOffset, width, height);
  for (const std::uint8_t index : bitmap.indices) {
    if (index >= paletteSize) {
      throw BitmapError("A pixel of the bitmap names a colour beyond its palette");
    }
  }
  return bitmap;
}

std::vector<std::uint8_t> encodeBitmap(const PalettedBitmap& bitmap, BitmapCompression compression) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      std::uint64_t{bitmap.indices.size()} !=
          static_cast<std::uint64_t>(bitmap.width) * static_cast<std::uint64_t>(bitmap.height)) {
    throw BitmapError("The bitmap's size does not match its pixels");
  }
  if (bitmap.palette.empty() || bitmap.palette.size() > MaxPaletteSize) {
    throw BitmapError("A bitmap's palette holds from 1 to 256 colours");
  }
  for (const std::uint8_t index : bitmap.indices) {
    if (index >= bitmap.palette.size()) {
      throw BitmapError("A pixel of the bitmap names a colour beyond its palette");
    }
  }
  const bool rle8 = compression == BitmapCompression::Rle8;
  const std::vector<std::uint8_t> pixels =
      rle8 ? encodeRle8(bitmap.indices, bitmap.width, bitmap.height) : uncompressedRowsOf(bitmap);
  // The file's sizes are 32-bit fields; they are worked out in 64 bits so
  // that a picture too large for them is refused rather than wrapped round.
  const std::size_t pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * bitmap.palette.size();
  if (std::uint64_t{pixelOffset} + pixels.size() > UINT32_MAX) {
    throw BitmapError("The bitmap is too large for a bitmap file");
  }
  const auto fileSize = static_cast<std::uint32_t>(pixelOffset + pixels.size());
  constexpr std::uint32_t PixelsPerMetre = 2835;  // 72 dots per inch

  std::vector<std::uint8_t> out;
  out.reserve(fileSize);
  out.push_back('B');
  out.push_back('M');
  putU32(out, fileSize);
  putU32(out, 0);  // two reserved words
  putU32(out, static_cast<std::uint32_t>(pixelOffset));
  putU32(out, InfoHeaderSize);
  putU32(out, static_cast<std::uint32_t>(bitmap.width));
  putU32(out, static_cast<std::uint32_t>(bitmap.height));  // positive: bottom-up
  putU16(out, 1);                                          // planes
  putU16(out, 8);                                          // bits per pixel
  putU32(out, rle8 ? BiRle8 : BiRgb);
  putU32(out, static_cast<std::uint32_t>(pixels.size()));
  putU32(out, PixelsPerMetre);
  putU32(out, PixelsPerMetre);
  putU32(out, static_cast<std::uint32_t>(bitmap.palette.size()));
  putU32(out, 0);  // all colours important
  for (const Rgb& colour : bitmap.palette) {
    out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});
  }
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

RgbPicture coloursOf(const PalettedBitmap& bitmap) {
  RgbPicture picture{bitmap.width, bitmap.height, {}};
  picture.pixels.reserve(bitmap.indices.size());
  for (const std::uint8_t index : bitmap.indices) {
    picture.pixels.push_back(bitmap.palette.at(index));
  }
  return picture;
}

}  // namespace qorvel
