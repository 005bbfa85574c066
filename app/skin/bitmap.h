#pragma once
// Windows bitmaps of 8 bits per pixel with a colour palette, the format of
// the skin picture. Only the uncompressed, bottom-up kind is read: that is
// what our generator writes.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "app/skin/rgb_picture.h"

namespace qorvel {

// A file that is not a bitmap of the kind read here, or is cut short.
class BitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PalettedBitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // at most 256 entries
  std::vector<std::uint8_t> indices;  // width * height palette numbers, the top row first
};

PalettedBitmap readBitmap(std::span<const std::uint8_t> file);

// The whole file: headers, palette, then the rows bottom-up, each padded to
// a multiple of 4 bytes.
std::vector<std::uint8_t> encodeBitmap(const PalettedBitmap& bitmap);

RgbPicture coloursOf(const PalettedBitmap& bitmap);

}  // namespace qorvel
