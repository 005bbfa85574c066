#pragma once
// A shadow button's shape and its press / track / release rules, apart from
// the window that draws it and feeds it the mouse. Points and shapes are
// counted from the button's top-left corner.

#include "app/window_rules/geometry.h"

namespace qorvel {

// The face and the shadow are rounded rectangles; the shadow lies Depth
// pixels right of and below the face, and a pressed face moves DepthAdjust
// pixels onto the shadow while the shadow moves as far back.
struct ShadowButtonShape {
  static constexpr int PenWidth = 1;
  static constexpr int Depth = 4;
  static constexpr int DepthAdjust = 2;

  Rect face;    // the rectangle that the face's outline is drawn in
  Rect shadow;
  int corner = 0;  // width and height of the corners' ellipse

  // The shape of a width x height button, at rest or pressed.
  static ShadowButtonShape of(int width, int height, bool down);
  // The inside of the face, where a press counts.
  Rect hitArea() const { return face.shrunk(PenWidth); }
};

class ShadowButtonState {
 public:
  // What the window has to do after a mouse event.
  struct Reaction {
    bool takeCapture = false;
    bool redraw = false;
    bool click = false;
    bool operator==(const Reaction&) const = default;
  };

  ShadowButtonState(int width, int height) : width_(width), height_(height) {}

  // A left press, or a double click's second press.
  Reaction press(Point p);
  Reaction move(Point p);
  // The left button's release; the window releases the capture in any case.
  Reaction release();
  // The capture was taken away before the release: no click.
  Reaction cancel();

  bool down() const { return down_; }
  bool tracking() const { return tracking_; }
  // As the button is drawn now.
  ShadowButtonShape shape() const { return ShadowButtonShape::of(width_, height_, down_); }

 private:
  int width_;
  int height_;
  bool tracking_ = false;
  bool down_ = false;
};

}  // namespace qorvel
