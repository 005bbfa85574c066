#pragma once
// Compresses the skin picture's pixels as BI_RLE8, for the asset generator.

#include <cstdint>
#include <span>
#include <vector>

namespace qorvel {

// The palette numbers given top row first, written bottom-up: each row as
// encoded runs and absolute stretches closed by an end of line, the whole
// closed by an end of bitmap.
std::vector<std::uint8_t> encodeRle8(std::span<const std::uint8_t> indices, int width, int height);

}  // namespace qorvel
