#include "app/gui/form_shape.h"

#include <algorithm>
#include <utility>

#include "app/gui/look.h"
#include "app/gui/system_failure.h"
#include "app/window_rules/form_shape_rules.h"
#include "costumes/errors.h"

namespace qorvel::gui {
namespace {

void makeBorderless(HWND form) {
  // The system menu and the minimise box stay: without a title bar they
  // draw nothing, and the taskbar button minimises only a window that has them.
  constexpr LONG_PTR Frame = WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;
  constexpr LONG_PTR OuterEdges = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
  SetWindowLongPtrW(form, GWL_STYLE, (GetWindowLongPtrW(form, GWL_STYLE) & ~Frame) | WS_POPUP);
  SetWindowLongPtrW(form, GWL_EXSTYLE, GetWindowLongPtrW(form, GWL_EXSTYLE) & ~OuterEdges);
  SetWindowPos(form, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The picture in the display's own format, made once, so that each paint
// is a plain copy.
Bitmap pictureOf(const RgbPicture& mask) {
  if (mask.pixels.empty()) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = mask.width;
  info.bmiHeader.biHeight = -mask.height;  // the top row first, as the picture keeps them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  Bitmap picture{CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
  if (picture.get() == nullptr) throw systemFailure("Cannot make the skin's picture");
  auto* pixel = static_cast<RGBQUAD*>(bits);
  for (const Rgb& colour : mask.pixels) *pixel++ = RGBQUAD{colour.blue, colour.green, colour.red, 0};
  return picture;
}

}  // namespace

FormShape::FormShape(HWND form, const Placement& placement, RgbPicture mask, RgnData rgnData)
    : form_(form),
      placement_(placement),
      mask_(std::move(mask)),
      picture_(pictureOf(mask_)),
      rgnData_(std::move(rgnData)) {
  if (form_ == nullptr || GetAncestor(form_, GA_ROOT) != form_) throw Error(FormShapeParentError);
  makeBorderless(form_);
}

void FormShape::loaded() { applyRegion(); }

Rect FormShape::bounds() const {
  return {placement_.left, placement_.top, placement_.left + placement_.width,
          placement_.top + placement_.height};
}

void FormShape::paint(HDC dc) const {
  if (picture_.get() == nullptr) return;
  const MemoryDc source{dc};
  const SelectedObject selected{source.get(), picture_.get()};
  BitBlt(dc, placement_.left, placement_.top, std::min(mask_.width, placement_.width),
         std::min(mask_.height, placement_.height), source.get(), 0, 0, SRCCOPY);
}

// As if the window's title bar had been pressed: the system moves the
// window with the mouse until the button is released.
bool FormShape::leftPress(Point) {
  ReleaseCapture();
  SendMessageW(form_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  return false;
}

void FormShape::applyRegion() {
  const std::span<const std::uint8_t> region = storedRegion(rgnData_);
  if (regionApplied_) {
    SetWindowRgn(form_, nullptr, TRUE);
    regionApplied_ = false;
  }
  if (region.empty()) return;
  Region outline{ExtCreateRegion(nullptr, static_cast<DWORD>(region.size()),
                                 reinterpret_cast<const RGNDATA*>(region.data()))};
  if (outline.get() == nullptr) throw systemFailure("Cannot make the window's outline");
  if (SetWindowRgn(form_, outline.get(), TRUE) == 0) throw systemFailure("Cannot give the window its outline");
  // The window owns its region from here on.
  outline.release();
  regionApplied_ = true;
}

}  // namespace qorvel::gui
