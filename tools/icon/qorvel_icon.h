#pragma once
// The program's icon: a dark figure in green glasses before falling green
// glyphs, on a rounded dark tile. Each size Windows shows is drawn for its
// own grid: the small ones simplify the rain and the glasses.

#include <array>
#include <vector>

#include "tools/icon/ico_file.h"
#include "tools/icon/icon_picture.h"

namespace qorvel::icon {

inline constexpr std::array<int, 5> QorvelIconSizes = {16, 24, 32, 48, 256};

// One of QorvelIconSizes; throws std::invalid_argument for another size.
IconPicture drawQorvelIcon(int size);

// Every size in the format it is stored in: BMP for the sizes that Windows XP
// shows, the 256-pixel one as PNG, which only later Windows read.
std::vector<IconEntry> qorvelIconEntries();

}  // namespace qorvel::icon
