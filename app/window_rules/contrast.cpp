#include "app/window_rules/contrast.h"

namespace qorvel {

PartColours listColours(const ComboBoxSettings& list, Contrast contrast) {
  if (contrast == Contrast::High) return {clWindowText, clWindow};
  return {list.font.colour, list.colour};
}

PartColours labelColours(const LabelSettings& label, Contrast contrast) {
  if (contrast == Contrast::High) return {clWindowText, clWindow};
  return {label.font.colour, clNone};
}

ButtonColours buttonColours(const ShadowButtonSettings& button, Contrast contrast) {
  if (contrast == Contrast::High) return {clBtnText, clBtnFace, clBtnText, clBtnText, clNone};
  return {button.font.colour, clNone, button.penColour, button.shadowColour, button.shadowOutline};
}

}  // namespace qorvel
