#include "app/gui/look.h"

#include "app/gui/system_failure.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

COLORREF colorRef(const Colour& colour) {
  switch (colour.kind) {
    case Colour::Kind::ButtonFace: return GetSysColor(COLOR_BTNFACE);
    case Colour::Kind::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case Colour::Kind::Rgb:
    case Colour::Kind::None: break;
  }
  return RGB(colour.red, colour.green, colour.blue);
}

Brush solidBrush(const Colour& colour) {
  Brush brush{CreateSolidBrush(colorRef(colour))};
  if (brush.get() == nullptr) throw systemFailure("Cannot create a brush");
  return brush;
}

Pen outlinePen(const Colour& colour) {
  Pen pen{colour.kind == Colour::Kind::None ? CreatePen(PS_NULL, 0, 0)
                                            : CreatePen(PS_SOLID, 1, colorRef(colour))};
  if (pen.get() == nullptr) throw systemFailure("Cannot create a pen");
  return pen;
}

Font makeFont(const FontSettings& font) {
  Font made{CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, win32::toWide(font.name).c_str())};
  if (made.get() == nullptr) throw systemFailure("Cannot create the font " + font.name);
  return made;
}

}  // namespace qorvel::gui
