#pragma once
// The program's icon: a dark figure in green glasses before falling green
// glyphs, on a rounded dark tile.

#include "tools/icon/ico_file.h"

namespace qorvel::icon {

IconPicture drawQorvelIcon();

}  // namespace qorvel::icon
