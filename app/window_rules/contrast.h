#pragma once
// The colours that the window's parts are drawn in. While Windows' high
// contrast mode is on, the player has chosen colours that read well
// together: the lists, labels and buttons then take the system's pairs
// (text on window, button text on button face) in place of the described
// ones, which over the skin or beside them may not read at all.

#include "app/window_rules/window_settings.h"

namespace qorvel {

enum class Contrast { AsDescribed, High };

// background clNone: the part is drawn over what lies beneath it.
struct PartColours {
  Colour text;
  Colour background;
};

struct ButtonColours {
  Colour text;
  Colour face;     // clNone: the face is not filled
  Colour outline;  // of the face
  Colour shadow;
  Colour shadowOutline;
};

PartColours listColours(const ComboBoxSettings& list, Contrast contrast);
PartColours labelColours(const LabelSettings& label, Contrast contrast);
ButtonColours buttonColours(const ShadowButtonSettings& button, Contrast contrast);

}  // namespace qorvel
