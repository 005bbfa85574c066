#pragma once
// Windows bitmaps of 8 bits per pixel with a colour palette, the format of
// the skin picture. Only the bottom-up kind is read, uncompressed or
// RLE8-compressed: that is what our generator writes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/skin/bitmap_error.h"
#include "app/skin/rgb_picture.h"

namespace qorvel {

// The numbers of the file format, which the reader and the writer of the
// asset tools share.
namespace bitmap_format {
inline constexpr std::size_t FileHeaderSize = 14;
inline constexpr std::size_t InfoHeaderSize = 40;
inline constexpr std::size_t MaxPaletteSize = 256;
inline constexpr std::uint32_t BiRgb = 0;
inline constexpr std::uint32_t BiRle8 = 1;
// Each row is padded to whole 32-bit words.
inline constexpr std::size_t rowStride(int width) { return (static_cast<std::size_t>(width) + 3) / 4 * 4; }
}  // namespace bitmap_format

struct PalettedBitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // at most 256 entries
  std::vector<std::uint8_t> indices;  // width * height palette numbers, the top row first
};

PalettedBitmap readBitmap(std::span<const std::uint8_t> file);

RgbPicture coloursOf(const PalettedBitmap& bitmap);

}  // namespace qorvel
