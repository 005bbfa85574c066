#pragma once
// The window's outline: every pixel of the skin picture that is not of the
// mask colour belongs to the window, all others do not.

#include <cstdint>
#include <span>
#include <vector>

#include "app/skin/rgb_picture.h"

namespace qorvel {

// Right and bottom are exclusive, as in a Windows RECT.
struct RegionRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend bool operator==(const RegionRect&, const RegionRect&) = default;
};

// Each maximal run of pixels whose colour differs from the mask (exact RGB)
// gives a rectangle one row high. The result is in the banded form that
// Windows keeps its regions in: sorted by top, then left, and consecutive
// rows with identical runs merged into one taller band.
std::vector<RegionRect> regionOf(const RgbPicture& picture, Rgb mask);

// The stored region as the window description carries it: a 4-byte length N,
// least significant byte first, then N bytes in the RGNDATA layout (32-byte
// header, then the rectangles as four signed 32-bit numbers each). An empty
// region is stored as length 0 with nothing after it.
using RgnData = std::vector<std::uint8_t>;

RgnData rgnDataOf(std::span<const RegionRect> rects);

}  // namespace qorvel
