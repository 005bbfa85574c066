/*
 * Turns the description's colours and fonts into GDI values and objects. System colours are looked
 * up through one index mapping, and other colours use their own red, green and blue. The functions
 * that create an object raise an error if GDI gives none, so callers get a usable handle.
 */
#include "app/gui/look.h"

#include "app/gui/system_failure.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

namespace {

// The system's number for a system colour; -1 for the others.
int systemColourIndex(const Colour& colour) {
  switch (colour.kind) {
    case Colour::Kind::ButtonFace: return COLOR_BTNFACE;
    case Colour::Kind::ButtonText: return COLOR_BTNTEXT;
    case Colour::Kind::Window: return COLOR_WINDOW;
    case Colour::Kind::WindowText: return COLOR_WINDOWTEXT;
    case Colour::Kind::Rgb:
    case Colour::Kind::None: break;
  }
  return -1;
}

}  // namespace

Contrast currentContrast() {
  HIGHCONTRASTW mode{};
  // Windows reads the structure's size from this field, so it must be set before the call.
  mode.cbSize = sizeof mode;
  // If the query fails, the mode counts as off and the described colours stay.
  const bool on = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof mode, &mode, 0) &&
                  (mode.dwFlags & HCF_HIGHCONTRASTON) != 0;
  return on ? Contrast::High : Contrast::AsDescribed;
}

COLORREF colourRef(const Colour& colour) {
  const int index = systemColourIndex(colour);
  return index >= 0 ? GetSysColor(index) : RGB(colour.red, colour.green, colour.blue);
}

HBRUSH systemBrush(const Colour& colour) {
  const int index = systemColourIndex(colour);
  return index >= 0 ? GetSysColorBrush(index) : nullptr;
}

Brush solidBrush(const Colour& colour) {
  // Creates a brush of its own even for a system colour, so the caller may delete it; the colour
  // stays as it was at creation.
  Brush brush{CreateSolidBrush(colourRef(colour))};
  if (brush.get() == nullptr) throw systemFailure("Cannot create a brush");
  return brush;
}

Pen outlinePen(const Colour& colour) {
  Pen pen{colour.kind == Colour::Kind::None ? CreatePen(PS_NULL, 0, 0)
                                            : CreatePen(PS_SOLID, 1, colourRef(colour))};
  if (pen.get() == nullptr) throw systemFailure("Cannot create a pen");
  return pen;
}

Font makeFont(const FontSettings& font) {
  // A width of 0 lets the system choose one that suits the height.
  Font made{CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, win32::toWide(font.name).c_str())};
  if (made.get() == nullptr) throw systemFailure("Cannot create the font " + font.name);
  return made;
}

}  // namespace qorvel::gui
