#pragma once
#include <functional>
#include <string>

#include "app/gui/gdi.h"
#include "app/gui/windowless_control.h"
#include "app/window_rules/shadow_button_rules.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

// A button drawn as a rounded outline over a filled shadow, clicked by a
// press and a release inside its face, or by its access key. It takes no
// keyboard focus.
class ShadowButton final : public WindowlessControl {
 public:
  // form is the window that paints the button; onClick runs on each click.
  ShadowButton(HWND form, const ShadowButtonSettings& settings, std::function<void()> onClick);

  Rect bounds() const override;
  // The caption as read, without its access key's mark.
  const std::wstring& name() const { return name_; }
  // The access key in upper case; 0 when the caption marks none.
  wchar_t accessKey() const { return accessKey_; }
  // Underlines the access key while keyboard cues are on, as Windows'
  // dialogs do, and hides it otherwise.
  void showKeyboardCues(bool shown);
  // What a press and release inside the face do.
  void click() const { onClick_(); }

  void paint(HDC dc) const override;
  bool leftPress(Point p) override;
  void mouseMove(Point p) override;
  void leftRelease() override;
  void captureLost() override;

 private:
  Point local(Point p) const;
  void redraw(const ShadowButtonState::Reaction& reaction) const;

  const HWND form_;
  const ShadowButtonSettings settings_;
  const std::wstring caption_;  // with the access key's mark
  const std::wstring name_;
  const wchar_t accessKey_;
  const std::function<void()> onClick_;
  const Font font_;
  const Brush shadowBrush_;
  const Pen shadowPen_;
  const Pen facePen_;
  ShadowButtonState state_;
  bool keyboardCues_ = false;
};

}  // namespace qorvel::gui
