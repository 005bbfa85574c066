#include "app/gui/label.h"

#include "app/gui/look.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

Label::Label(const LabelSettings& settings)
    : settings_(settings), caption_(win32::toWide(settings.caption)), font_(makeFont(settings.font)) {}

Rect Label::bounds() const {
  const Placement& p = settings_.placement;
  return {p.left, p.top, p.left + p.width, p.top + p.height};
}

void Label::paint(HDC dc) const {
  const SelectedObject font{dc, font_.get()};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colorRef(settings_.font.colour));
  const Rect b = bounds();
  RECT area{b.left, b.top, b.right, b.bottom};
  DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace qorvel::gui
