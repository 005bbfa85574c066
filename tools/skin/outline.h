#pragma once
// The window's outline, worked out by the asset generator from the skin
// picture: every pixel that is not of the mask colour belongs to the window,
// all others do not.

#include <cstdint>
#include <span>
#include <vector>

#include "app/skin/rgb_picture.h"
#include "app/window_rules/form_shape_rules.h"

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

// The rectangles in the layout that the system reads (RgnData), in their
// order, with their bounds in the header.
RgnData rgnDataOf(std::span<const RegionRect> rects);

// The rectangles in the form that the program carries them in
// (app/window_rules/stored_outline.h), each run of consecutive rectangles
// that share their top and bottom as one band. Raises std::out_of_range for
// an edge outside 0 to 65535, or more than 65535 bands or runs in a band.
std::vector<std::uint8_t> storedOutlineOf(std::span<const RegionRect> rects);

// The rectangles of a region in the layout that the system reads, in their
// order. Raises qorvel::Error where the program would refuse it
// (storedRegion).
std::vector<RegionRect> rectsOf(std::span<const std::uint8_t> rgnData);

}  // namespace qorvel
