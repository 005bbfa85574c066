/*
 * Checks the geometry of a shadow button and its reactions to the mouse without a window.
 * ShadowButtonShape::of gives the rectangles for a size and a pressed flag, and ShadowButtonState
 * answers a mouse event with a Reaction that says whether to take the capture, redraw or click.
 * The state tests are scripts of steps, which play runs through a button of 105 by 25, the size
 * whose rectangles the first test spells out. Hits depend on the shape as drawn at that moment, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_rules/shadow_button_rules.h"

namespace qorvel {
namespace {

using Reaction = ShadowButtonState::Reaction;

TEST(ShadowButtonShape, FaceShadowAndHitAreaOfA105By25Button) {
  // Rectangles are left, top, right, bottom, with right and bottom outside: the face spans 100 - 1
  // = 99 by 20 - 1 = 19 pixels, and the hit area leaves out a further pixel on each side.
  const ShadowButtonShape atRest = ShadowButtonShape::of(105, 25, false);
  EXPECT_EQ(atRest.face, (Rect{1, 1, 100, 20}));
  EXPECT_EQ(atRest.shadow, (Rect{5, 5, 104, 24}));
  EXPECT_EQ(atRest.hitArea(), (Rect{2, 2, 99, 19}));  // x 2 to 98, y 2 to 18
  EXPECT_EQ(atRest.corner, 4);                        // a quarter of 19, rounded down

  // Pressed, the face moves onto the shadow, which moves as far back.
  const ShadowButtonShape pressed = ShadowButtonShape::of(105, 25, true);
  // The face goes from 1 to 3 and the shadow from 5 to 3, two pixels each.
  EXPECT_EQ(pressed.face, (Rect{3, 3, 102, 22}));
  EXPECT_EQ(pressed.shadow, pressed.face);
  EXPECT_EQ(pressed.hitArea(), (Rect{4, 4, 101, 21}));
  EXPECT_EQ(pressed.corner, 4);
}

TEST(ShadowButtonShape, CornerIsAQuarterOfTheFacesSmallerSide) {
  EXPECT_EQ(ShadowButtonShape::of(50, 105, false).corner, 11);  // face 44 x 99
  EXPECT_EQ(ShadowButtonShape::of(9, 9, false).corner, 0);      // face 3 x 3
}

// One mouse event and what must follow it.
struct Step {
  char event;  // 'p' press, 'm' move, 'r' release, 'c' capture lost
  // Left empty for 'r' and 'c', since release and cancel take no position.
  Point at;
  Reaction reaction;
  bool down;
};

constexpr Reaction None{};
constexpr Reaction Capture{.takeCapture = true, .redraw = true};
constexpr Reaction Redraw{.redraw = true};
// A click comes together with a redraw, since the button has to be drawn at rest again.
constexpr Reaction Click{.redraw = true, .click = true};

void play(const std::vector<Step>& steps) {
  // A fresh button for each script, so no press carries over from one case to the next.
  ShadowButtonState button{105, 25};
  int n = 0;
  for (const Step& step : steps) {
    Reaction reaction;
    switch (step.event) {
      case 'p': reaction = button.press(step.at); break;
      case 'm': reaction = button.move(step.at); break;
      // release has no point, so whether it clicks rests on the last press or move: a drag to x
      // 150 has already set down to false.
      case 'r': reaction = button.release(); break;
      case 'c': reaction = button.cancel(); break;
    }
    EXPECT_EQ(reaction, step.reaction) << "step " << n << " '" << step.event << "' at "
                                       << step.at.x << "," << step.at.y;
    EXPECT_EQ(button.down(), step.down) << "step " << n;
    ++n;
  }
  // A script has to end with its press over, by release or cancel, or with none begun; a press
  // left open fails here.
  EXPECT_FALSE(button.tracking());
}

TEST(ShadowButtonState, ClicksOnlyOnAPressAndAReleaseInsideTheFace) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // At rest the hit area covers x 2 to 98, pressed it covers 4 to 100. So after a press at x 2 a
  // move to 3 goes off the face, the button is drawn at rest, and the same point then hits again.
  const std::vector<Case> cases = {
      {"press and release inside", {{'p', {50, 10}, Capture, true}, {'r', {}, Click, false}}},
      {"the hit area's corners", {{'p', {2, 2}, Capture, true}, {'r', {}, Click, false},
                                  {'p', {98, 18}, Capture, true}, {'r', {}, Click, false}}},
      {"press on the outline", {{'p', {1, 10}, None, false}, {'r', {}, None, false}}},
      {"press on the outline's right edge", {{'p', {99, 10}, None, false}, {'r', {}, None, false}}},
      {"press on the shadow band", {{'p', {102, 22}, None, false}, {'m', {50, 10}, None, false},
                                    {'r', {}, None, false}}},
      {"press on the bottom outline", {{'p', {50, 19}, None, false}, {'r', {}, None, false}}},
      {"drag off and release", {{'p', {50, 10}, Capture, true}, {'m', {150, 10}, Redraw, false},
                                {'r', {}, None, false}}},
      {"drag off and back on", {{'p', {50, 10}, Capture, true}, {'m', {50, 40}, Redraw, false},
                                {'m', {50, 10}, Redraw, true}, {'r', {}, Click, false}}},
      {"moves inside redraw nothing", {{'p', {50, 10}, Capture, true}, {'m', {60, 12}, None, true},
                                       {'m', {70, 14}, None, true}, {'r', {}, Click, false}}},
      // Drawn pressed, the face and its inside lie 2 pixels further on.
      {"pressed face reaches x 100", {{'p', {98, 18}, Capture, true}, {'m', {100, 20}, None, true},
                                      {'r', {}, Click, false}}},
      // Each move is judged against the face as last drawn.
      {"x 3 is off the pressed face, on the resting one",
       {{'p', {2, 2}, Capture, true}, {'m', {3, 10}, Redraw, false}, {'m', {3, 10}, Redraw, true},
        {'r', {}, Click, false}}},
      {"back on, judged at rest", {{'p', {50, 10}, Capture, true}, {'m', {200, 10}, Redraw, false},
                                   {'m', {99, 10}, None, false}, {'m', {98, 10}, Redraw, true},
                                   {'r', {}, Click, false}}},
      {"a double click's second press", {{'p', {50, 10}, Capture, true}, {'r', {}, Click, false},
                                         {'p', {50, 10}, Capture, true}, {'r', {}, Click, false}}},
      {"moves without a press", {{'m', {50, 10}, None, false}, {'r', {}, None, false}}},
      {"capture lost while down", {{'p', {50, 10}, Capture, true}, {'c', {}, Redraw, false},
                                   {'m', {50, 10}, None, false}, {'r', {}, None, false}}},
      {"capture lost while off", {{'p', {50, 10}, Capture, true}, {'m', {150, 10}, Redraw, false},
                                  {'c', {}, None, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play(c.steps);
  }
}

}  // namespace
}  // namespace qorvel
