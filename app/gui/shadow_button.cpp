#include "app/gui/shadow_button.h"

#include "app/gui/look.h"
#include "app/window_rules/access_key.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

ShadowButton::ShadowButton(HWND form, const ShadowButtonSettings& settings,
                           std::function<void()> onClick)
    : form_(form),
      settings_(settings),
      caption_(win32::toWide(settings.caption)),
      name_(win32::toWide(readAccessKey(settings.caption).text)),
      accessKey_(static_cast<wchar_t>(readAccessKey(settings.caption).key)),
      onClick_(std::move(onClick)),
      font_(makeFont(settings.font)),
      shadowBrush_(solidBrush(settings.shadowColour)),
      shadowPen_(outlinePen(settings.shadowOutline)),
      facePen_(outlinePen(settings.penColour)),
      state_(settings.placement.width, settings.placement.height) {}

Rect ShadowButton::bounds() const {
  const Placement& p = settings_.placement;
  return {p.left, p.top, p.left + p.width, p.top + p.height};
}

void ShadowButton::paint(HDC dc) const {
  const ShadowButtonShape shape = state_.shape();
  const Rect b = bounds();
  const Rect shadow = shape.shadow.moved(b.left, b.top);
  const Rect face = shape.face.moved(b.left, b.top);
  const Contrast contrast = currentContrast();
  const ButtonColours colours = buttonColours(settings_, contrast);
  // The described look keeps the pens and brush made once; the system's
  // colours are taken as they are now.
  const bool described = contrast == Contrast::AsDescribed;
  const Brush systemShadow = described ? Brush{} : solidBrush(colours.shadow);
  const Pen systemShadowOutline = described ? Pen{} : outlinePen(colours.shadowOutline);
  const Pen systemOutline = described ? Pen{} : outlinePen(colours.outline);
  {
    const SelectedObject pen{dc, described ? shadowPen_.get() : systemShadowOutline.get()};
    const SelectedObject brush{dc, described ? shadowBrush_.get() : systemShadow.get()};
    RoundRect(dc, shadow.left, shadow.top, shadow.right, shadow.bottom, shape.corner, shape.corner);
  }
  {
    const SelectedObject pen{dc, described ? facePen_.get() : systemOutline.get()};
    const HBRUSH faceBrush = systemBrush(colours.face);
    const SelectedObject brush{dc, faceBrush != nullptr ? faceBrush : GetStockObject(NULL_BRUSH)};
    RoundRect(dc, face.left, face.top, face.right, face.bottom, shape.corner, shape.corner);
  }
  const SelectedObject font{dc, font_.get()};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colourRef(colours.text));
  RECT captionArea{face.left, face.top, face.right, face.bottom};
  constexpr UINT Layout = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  // Without cues the plain caption is drawn, exactly as a mouse player sees it.
  if (keyboardCues_) {
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &captionArea, Layout);
  } else {
    DrawTextW(dc, name_.c_str(), static_cast<int>(name_.size()), &captionArea, Layout | DT_NOPREFIX);
  }
}

void ShadowButton::showKeyboardCues(bool shown) {
  if (keyboardCues_ == shown) return;
  keyboardCues_ = shown;
  redraw({.redraw = true});
}

Point ShadowButton::local(Point p) const { return {p.x - settings_.placement.left, p.y - settings_.placement.top}; }

bool ShadowButton::leftPress(Point p) {
  const ShadowButtonState::Reaction reaction = state_.press(local(p));
  redraw(reaction);
  return reaction.takeCapture;
}

void ShadowButton::mouseMove(Point p) { redraw(state_.move(local(p))); }

void ShadowButton::leftRelease() {
  const ShadowButtonState::Reaction reaction = state_.release();
  redraw(reaction);
  // The button is at rest before the handler runs: a handler that lets
  // window messages through may see this button pressed again meanwhile.
  if (reaction.click) onClick_();
}

void ShadowButton::captureLost() { redraw(state_.cancel()); }

// The form repaints the button's rectangle, whatever lies beneath it first,
// off-screen, and copies it to the screen in one piece.
void ShadowButton::redraw(const ShadowButtonState::Reaction& reaction) const {
  if (!reaction.redraw) return;
  const Rect b = bounds();
  const RECT area{b.left, b.top, b.right, b.bottom};
  InvalidateRect(form_, &area, FALSE);
  UpdateWindow(form_);
}

}  // namespace qorvel::gui
