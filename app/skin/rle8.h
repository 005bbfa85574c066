#pragma once
// BI_RLE8, Windows' lossless compression for bitmaps of 8 bits per pixel:
// the skin picture is stored this way to keep the executable small.

#include <cstdint>
#include <span>
#include <vector>

namespace qorvel {

// The palette numbers given top row first, written bottom-up: each row as
// encoded runs and absolute stretches closed by an end of line, the whole
// closed by an end of bitmap.
std::vector<std::uint8_t> encodeRle8(std::span<const std::uint8_t> indices, int width, int height);

// The palette numbers top row first. Pixels that a delta skips, or that an
// early end of line or of bitmap leaves unwritten, are 0, as Windows leaves
// them. Throws BitmapError for a stream that would write outside the picture
// or that ends without an end of bitmap.
std::vector<std::uint8_t> decodeRle8(std::span<const std::uint8_t> stream, int width, int height);

}  // namespace qorvel
