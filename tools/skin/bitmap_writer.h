#pragma once
// Writes the skin picture's file, as the asset generator stores it.

#include <cstdint>
#include <vector>

#include "app/skin/bitmap.h"

namespace qorvel {

enum class BitmapCompression {
  None,  // the rows bottom-up, each padded to a multiple of 4 bytes
  Rle8,  // the rows bottom-up as BI_RLE8 runs
};

// The whole file: headers, palette, then the pixels.
std::vector<std::uint8_t> encodeBitmap(const PalettedBitmap& bitmap, BitmapCompression compression);

}  // namespace qorvel
