#include "app/window_rules/shadow_button_rules.h"

#include <algorithm>
#include <utility>

namespace qorvel {

ShadowButtonShape ShadowButtonShape::of(int width, int height, bool down) {
  const Rect atRest = Rect{0, 0, width - Depth, height - Depth}.shrunk(PenWidth);
  ShadowButtonShape shape;
  shape.face = down ? atRest.moved(DepthAdjust, DepthAdjust) : atRest;
  const int shadowOffset = down ? Depth - DepthAdjust : Depth;
  shape.shadow = atRest.moved(shadowOffset, shadowOffset);
  shape.corner = std::min(atRest.width(), atRest.height()) / 4;
  return shape;
}

ShadowButtonState::Reaction ShadowButtonState::press(Point p) {
  // The hit area is the face's inside as last drawn.
  if (!shape().hitArea().contains(p)) return {};
  tracking_ = true;
  const bool wasDown = std::exchange(down_, true);
  return {.takeCapture = true, .redraw = !wasDown};
}

ShadowButtonState::Reaction ShadowButtonState::move(Point p) {
  if (!tracking_) return {};
  const bool inside = shape().hitArea().contains(p);
  const bool changed = inside != down_;
  down_ = inside;
  return {.redraw = changed};
}

ShadowButtonState::Reaction ShadowButtonState::release() {
  const bool clicked = tracking_ && down_;
  tracking_ = false;
  down_ = false;
  return {.redraw = clicked, .click = clicked};
}

ShadowButtonState::Reaction ShadowButtonState::cancel() {
  const bool wasDown = down_;
  tracking_ = false;
  down_ = false;
  return {.redraw = wasDown};
}

}  // namespace qorvel
