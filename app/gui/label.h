#pragma once
#include <string>

#include "app/gui/gdi.h"
#include "app/gui/windowless_control.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

// Static text with no background of its own, sized to its text in the font
// it is drawn with (the description's width and height are those of the
// font it was designed with), so that no font clips it. It takes mouse
// presses and does nothing with them, so that nothing beneath it reacts.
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
