#pragma once
#include <windows.h>

#include "app/window_rules/geometry.h"

namespace qorvel::gui {

// A control without a window of its own: the form paints it and hands it the
// mouse events over its rectangle. Points are in the form's client area.
class WindowlessControl {
 public:
  virtual ~WindowlessControl() = default;

  // The whole description has been read and every control made.
  virtual void loaded() {}

  virtual Rect bounds() const = 0;
  // Draws onto the form's off-screen picture, over what lies beneath.
  virtual void paint(HDC dc) const = 0;

  // A left press over the control; answers whether it takes the mouse
  // capture, and with it the moves and the release that follow.
  virtual bool leftPress(Point) { return false; }
  virtual void mouseMove(Point) {}
  virtual void leftRelease() {}
  // The capture went elsewhere before the release.
  virtual void captureLost() {}
};

}  // namespace qorvel::gui
