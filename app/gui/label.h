#pragma once
#include <string>

#include "app/gui/gdi.h"
#include "app/gui/windowless_control.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

// Static text with no background of its own, drawn whole within its plate
// (the description's rectangle, made for the font it was designed with):
// where the system's font draws it larger, in the largest size of that font
// that fits. Its bounds are its text as drawn; it takes mouse presses there
// and does nothing with them, so that nothing beneath it reacts.
class Label final : public WindowlessControl {
 public:
  explicit Label(const LabelSettings& settings);

  Rect bounds() const override;
  void paint(HDC dc) const override;

 private:
  const LabelSettings settings_;
  const std::wstring caption_;
  const Font font_;
  const Rect bounds_;
};

}  // namespace qorvel::gui
