#pragma once
// An icon image as Windows Vista and later read the large ones: a whole PNG
// file, in the one pixel format they take, 8-bit RGBA, whose alpha channel
// stands in for the mask.

#include <cstdint>
#include <vector>

#include "tools/icon/icon_picture.h"

namespace qorvel::icon {

// The rows are filtered in whichever of the usual ways compresses this
// picture best.
std::vector<std::uint8_t> encodePngEntry(const IconPicture& picture);

}  // namespace qorvel::icon
