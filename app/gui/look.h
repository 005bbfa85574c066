#pragma once
// The description's colours and fonts as GDI takes them.

#include <windows.h>

#include "app/gui/gdi.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

// A colour other than clNone; the desktop's colours as they are now.
COLORREF colorRef(const Colour& colour);

Brush solidBrush(const Colour& colour);
// A 1-pixel solid pen; for clNone one that draws nothing.
Pen outlinePen(const Colour& colour);
// "MS Sans Serif" is a bitmap font that newer systems map to a substitute.
Font makeFont(const FontSettings& font);

}  // namespace qorvel::gui
