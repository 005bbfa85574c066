#pragma once
// The window's outline as the program carries it (resources/skin.rgn, made
// by tools/make_region with storedOutlineOf): about a third of the size of
// the RgnData that the window hands the system. Every number is 16 bits,
// unsigned, least significant byte first:
//
//   band count
//   then for each band:
//     top, bottom        the band's rows; bottom is exclusive
//     run count
//     then for each run:
//       left, right      right is exclusive
//
// Each run is one rectangle of its band's rows. Rectangles come back in the
// order they were written; the outline's, as regionOf makes it, is Windows'
// banded form, top to bottom and left to right. Nothing follows the last
// band; an outline of no bands is no region.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/window_rules/form_shape_rules.h"

namespace qorvel {

// The largest number that the form holds.
inline constexpr std::size_t StoredOutlineLargest = 0xFFFF;

// The region that an outline in this form describes, as the system reads it.
// Raises qorvel::Error (StoredRegionDamaged) unless the counts describe
// exactly the bytes there are.
RgnData rgnDataOfStoredOutline(std::span<const std::uint8_t> outline);

}  // namespace qorvel
