#pragma once
// BI_RLE8, Windows' lossless compression for bitmaps of 8 bits per pixel:
// the skin picture is stored this way to keep the executable small.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qorvel {

// The stream's codes, which the decoder and the asset tools' encoder share.
namespace rle8_codes {
inline constexpr std::uint8_t Escape = 0;
inline constexpr std::uint8_t EndOfLine = 0;
inline constexpr std::uint8_t EndOfBitmap = 1;
inline constexpr std::uint8_t Delta = 2;
inline constexpr std::size_t LongestRun = 255;
// Absolute mode needs at least 3 bytes: escapes 0 to 2 mean something else.
inline constexpr std::size_t ShortestAbsolute = 3;
}  // namespace rle8_codes

// The palette numbers top row first. Pixels that a delta skips, or that an
// early end of line or of bitmap leaves unwritten, are 0, as Windows leaves
// them. Throws BitmapError for a stream that would write outside the picture
// or that ends without an end of bitmap.
std::vector<std::uint8_t> decodeRle8(std::span<const std::uint8_t> stream, int width, int height);

}  // namespace qorvel
