#pragma once
// Windows bitmaps of 8 bits per pixel with a colour palette, the format of
// the skin picture. Only the bottom-up kind is read, uncompressed or
// RLE8-compressed: that is what our generator writes.

#include <cstdint>
#include <span>
#include <vector>

#include "app/skin/bitmap_error.h"
#include "app/skin/rgb_picture.h"

namespace qorvel {

struct PalettedBitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // at most 256 entries
  std::vector<std::uint8_t> indices;  // width * height palette numbers, the top row first
};

PalettedBitmap readBitmap(std::span<const std::uint8_t> file);

enum class BitmapCompression {
  None,  // the rows bottom-up, each padded to a multiple of 4 bytes
  Rle8,  // the rows bottom-up as BI_RLE8 runs
};

// The whole file: headers, palette, then the pixels.
std::vector<std::uint8_t> encodeBitmap(const PalettedBitmap& bitmap, BitmapCompression compression);

RgbPicture coloursOf(const PalettedBitmap& bitmap);

}  // namespace qorvel
