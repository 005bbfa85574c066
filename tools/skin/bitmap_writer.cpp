/*
 * Builds the bytes of an 8-bit paletted bitmap file in memory. encodeBitmap first refuses input
 * whose size, palette and pixels disagree, then encodes the pixels, and only then writes the
 * headers, since their size fields depend on the encoded length. Headers, palette and pixels are
 * appended in file order to one vector, so the order of the calls alone decides where a field
 * lands.
 */
#include "tools/skin/bitmap_writer.h"

#include <cstddef>
#include <cstdint>

#include "app/skin/bitmap_error.h"
#include "tools/skin/rle8_writer.h"

namespace qorvel {
namespace {

using namespace bitmap_format;

// Low byte first, as bitmap files store their numbers: 1078 (0x0436) becomes 36 04 00 00.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Every row padded to whole 32-bit words, bottom-up.
std::vector<std::uint8_t> uncompressedRowsOf(const PalettedBitmap& bitmap) {
  const std::size_t stride = rowStride(bitmap.width);
  std::vector<std::uint8_t> out;
  out.reserve(stride * static_cast<std::size_t>(bitmap.height));
  // The source holds its top row first, so counting y down puts the bottom row first in the
  // output. With a width of 5 and a stride of 8, each row gets 3 zero bytes after its pixels.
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

std::vector<std::uint8_t> encodeBitmap(const PalettedBitmap& bitmap, BitmapCompression compression) {
  // The sign tests come first, because a negative size cast to 64 unsigned bits would become huge.
  // Two positive ints multiplied in 64 bits cannot overflow.
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      std::uint64_t{bitmap.indices.size()} !=
          static_cast<std::uint64_t>(bitmap.width) * static_cast<std::uint64_t>(bitmap.height)) {
    throw BitmapError("The bitmap's size does not match its pixels");
  }
  if (bitmap.palette.empty() || bitmap.palette.size() > MaxPaletteSize) {
    throw BitmapError("A bitmap's palette holds from 1 to 256 colours");
  }
  // With 16 colours the indices 0 to 15 pass and 16 throws.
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
    // Four bytes an entry, matching the 4 * palette size counted in pixelOffset; if the two
    // differed, the pixels would not start where the header says.
    out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});
  }
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

}  // namespace qorvel
