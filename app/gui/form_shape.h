#pragma once
#include <windows.h>

#include "app/gui/gdi.h"
#include "app/gui/windowless_control.h"
#include "app/window_rules/form_shape_rules.h"
#include "app/window_rules/window_settings.h"
#include "app/skin/rgb_picture.h"

namespace qorvel::gui {

// The skin: its picture is the window's whole face, the picture's pixels of
// any colour but the mask colour are the window's outline, and a left press
// on it moves the window.
class FormShape final : public WindowlessControl {
 public:
  // Attaches to the window, which must be a top-level one (else raises
  // qorvel::Error with the form shape's own message), and takes its border
  // away. Nothing is built or applied yet: rgnData is the stored region.
  FormShape(HWND form, const Placement& placement, RgbPicture mask, RgnData rgnData);

  // Applies the stored region as it is, without looking at the picture.
  void loaded() override;

  Rect bounds() const override;
  void paint(HDC dc) const override;
  bool leftPress(Point p) override;

 private:
  void applyRegion();

  const HWND form_;
  const Placement placement_;
  RgbPicture mask_;
  Bitmap picture_;  // none for a picture without pixels
  RgnData rgnData_;
  bool regionApplied_ = false;
};

}  // namespace qorvel::gui
