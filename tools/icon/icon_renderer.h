#pragma once
// Draws an icon picture from its design.

#include "tools/icon/icon_design.h"
#include "tools/icon/icon_picture.h"

namespace qorvel::icon {

IconPicture renderIcon(const IconDesign& design);

}  // namespace qorvel::icon
