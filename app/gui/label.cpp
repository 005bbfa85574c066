#include "app/gui/label.h"

#include <cstdlib>

#include "app/gui/look.h"
#include "app/win32/utf.h"

namespace qorvel::gui {
namespace {

// Shared by measuring and painting so that both lay the text out alike. DT_NOPREFIX keeps an
// ampersand as a visible character.
constexpr UINT Layout = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

// The text's rectangle at the label's place, as the font draws it.
Rect textBounds(const Placement& place, const std::wstring& text, HFONT font) {
  const WindowDc screen{nullptr};
  const SelectedObject selected{screen.get(), font};
  RECT area{place.left, place.top, place.left, place.top};
  // DT_CALCRECT draws nothing; it grows the empty rectangle from its top left corner to fit the
  // text.
  DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &area, Layout | DT_CALCRECT);
  return {area.left, area.top, area.right, area.bottom};
}

bool fitsThePlate(const Rect& text, const Placement& plate) {
  return text.width() <= plate.width && text.height() <= plate.height;
}

// The described font, or, where the system draws the text in it wider or
// taller than the plate it was designed for (a Japanese system draws a font
// that it lacks in its own, wider one), the largest smaller size of the same
// font in which it fits.
Font fittingFont(const LabelSettings& settings, const std::wstring& text) {
  FontSettings font = settings.font;
  Font made = makeFont(font);
  while (!fitsThePlate(textBounds(settings.placement, text, made.get()), settings.placement) &&
         std::abs(font.height) > 1) {
    // A height is negative for the characters', positive for the cell's:
    // either way it is smaller toward zero.
    font.height += font.height < 0 ? 1 : -1;
    made = makeFont(font);
  }
  return made;
}

}  // namespace

Label::Label(const LabelSettings& settings)
    : settings_(settings),
      caption_(win32::toWide(settings.caption)),
      font_(fittingFont(settings, caption_)),
      bounds_(textBounds(settings.placement, caption_, font_.get())) {}

Rect Label::bounds() const { return bounds_; }

void Label::paint(HDC dc) const {
  const SelectedObject font{dc, font_.get()};
  const PartColours colours = labelColours(settings_, currentContrast());
  if (colours.background.kind == Colour::Kind::None) {
    SetBkMode(dc, TRANSPARENT);
  } else {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, colourRef(colours.background));
  }
  SetTextColor(dc, colourRef(colours.text));
  RECT area{bounds_.left, bounds_.top, bounds_.right, bounds_.bottom};
  DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area, Layout);
}

}  // namespace qorvel::gui
