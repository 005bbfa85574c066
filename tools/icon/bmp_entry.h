#pragma once
// An icon image in the form that every Windows since 3.0 reads, Windows XP
// included: a BITMAPINFOHEADER, a palette of 16 or 256 colours, the colour
// bitmap and a 1-bit transparency mask, both stored bottom row first.

#include <cstdint>
#include <vector>

#include "tools/icon/icon_picture.h"

namespace qorvel::icon {

// Palette entry 0 is black, the colour of every transparent pixel, so that
// the screen shows through the mask unchanged; the picture's colours follow
// in order of first use and unused entries stay black. Throws
// std::runtime_error when the picture needs more colours than the bit depth
// holds, or has a pixel that is neither opaque nor transparent.
std::vector<std::uint8_t> encodeBmpEntry(const IconPicture& picture, int bitsPerPixel);

}  // namespace qorvel::icon
