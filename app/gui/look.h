#pragma once
// The description's colours and fonts as GDI takes them.

#include <windows.h>

#include "app/gui/gdi.h"
#include "app/window_rules/contrast.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

// High while Windows' high-contrast mode is on, asked anew at each paint so
// that a theme switched while Qorvel runs shows at once.
Contrast currentContrast();

// A colour other than clNone; the desktop's colours as they are now.
COLORREF colourRef(const Colour& colour);
// The system's own brush for a system colour, which nobody deletes; null for
// the others.
HBRUSH systemBrush(const Colour& colour);

Brush solidBrush(const Colour& colour);
// A 1-pixel solid pen; for clNone one that draws nothing.
Pen outlinePen(const Colour& colour);
// "MS Sans Serif" is a bitmap font that newer systems map to a substitute.
Font makeFont(const FontSettings& font);

}  // namespace qorvel::gui
