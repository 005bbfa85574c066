/*
 * Turns the bytes of a bitmap file into palette numbers and, in a second step, into plain colours.
 * The header fields are read and checked first, then the palette, then the pixels by one of two
 * routes chosen by the compression field. Both routes deliver rows from the top, although the file
 * stores them from the bottom. Input that fails a check raises BitmapError, so a returned bitmap
 * has a palette entry for each of its pixels.
 */
#include "app/skin/bitmap.h"

#include <cstddef>
#include <cstdint>

#include "app/skin/bitmap_error.h"
#include "app/skin/rle8.h"

namespace qorvel {
namespace {

using namespace bitmap_format;


// Joins the bytes least significant first, whatever the host's own order: 36 04 00 00 gives 0x436,
// or 1078. The span's indexing is unchecked, so the caller must know that offset + 3 lies inside
// the file.
std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Width and height are signed in the file: FF FF FF FF gives -1, which readBitmap refuses.
std::int32_t i32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(u32At(bytes, offset));
}


// Every row of a bitmap file is padded to a whole number of 32-bit words.

// The pixels of an uncompressed file, top row first.
std::vector<std::uint8_t> uncompressedPixelsOf(std::span<const std::uint8_t> file,
                                               std::uint32_t pixelOffset, std::int32_t width,
                                               std::int32_t height) {
  const std::size_t stride = rowStride(width);
  // The padding of the last row counts too: width 5 has a stride of 8, so 3 rows need 24 bytes
  // after pixelOffset. Passing this check also bounds the reserve below by the file's size.
  if (std::uint64_t{pixelOffset} + std::uint64_t{stride} * static_cast<std::uint64_t>(height) >
      file.size()) {
    throw BitmapError("The bitmap's pixels are cut short");
  }
  std::vector<std::uint8_t> indices;
  indices.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y) {
    // With 3 rows and a stride of 8, y = 0 starts 16 bytes after pixelOffset, at the file's last
    // row, which is the top of the picture.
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
  // Checked before decoding because the decoder allocates width * height bytes up front. 8192 by
  // 8192 is exactly the limit and still passes.
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > MostRle8Pixels) {
    throw BitmapError("The bitmap is too large to be read");
  }
  if (std::uint64_t{pixelOffset} + streamSize > file.size()) {
    throw BitmapError("The bitmap's pixels are cut short");
  }
  return decodeRle8(file.subspan(pixelOffset, streamSize), width, height);
}

}  // namespace

PalettedBitmap readBitmap(std::span<const std::uint8_t> file) {
  // These 54 bytes cover all the fixed fields read below, the last of which ends before byte 50.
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
  // A count of 0 stands for the full 256 colours, so paletteSize is at least 1.
  const std::size_t paletteSize = coloursUsed == 0 ? MaxPaletteSize : coloursUsed;
  if (paletteSize > MaxPaletteSize) {
    throw BitmapError("The bitmap's palette has more than 256 colours");
  }

  // Sizes are summed in 64 bits so that no header value can wrap them round.
  const std::uint64_t paletteStart = std::uint64_t{FileHeaderSize} + infoSize;
  // The palette follows the info header at its stated size, so longer headers are skipped over
  // correctly.
  if (paletteStart + 4 * paletteSize > file.size()) {
    throw BitmapError("The bitmap's palette is cut short");
  }

  PalettedBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  for (std::size_t entry = 0; entry < paletteSize; ++entry) {
    const std::size_t at = static_cast<std::size_t>(paletteStart) + 4 * entry;
    // An entry is stored as blue, green, red and a fourth byte that is ignored.
    bitmap.palette.push_back(Rgb{file[at + 2], file[at + 1], file[at]});
  }
  bitmap.indices = compression == BiRle8 ? rle8PixelsOf(file, pixelOffset, imageSize, width, height)
                                         : uncompressedPixelsOf(file, pixelOffset, width, height);
  // Pixels that an RLE8 stream skips hold 0, which passes here as the palette is never empty.
  for (const std::uint8_t index : bitmap.indices) {
    if (index >= paletteSize) {
      throw BitmapError("A pixel of the bitmap names a colour beyond its palette");
    }
  }
  return bitmap;
}

RgbPicture coloursOf(const PalettedBitmap& bitmap) {
  RgbPicture picture{bitmap.width, bitmap.height, {}};
  picture.pixels.reserve(bitmap.indices.size());
  for (const std::uint8_t index : bitmap.indices) {
    // A bitmap filled in by other means than readBitmap may hold an index beyond its palette; at()
    // then throws std::out_of_range.
    picture.pixels.push_back(bitmap.palette.at(index));
  }
  return picture;
}

}  // namespace qorvel
