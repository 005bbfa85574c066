// The colours of the window's parts: as described, or the system's own
// pairs while high contrast is on.
#include "app/window_rules/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qorvel {
namespace {

struct Rgb8 {
  double red, green, blue;
};

// A dark high-contrast theme, as Windows' "High Contrast Black" has it.
Rgb8 inDarkTheme(const Colour& colour) {
  switch (colour.kind) {
    case Colour::Kind::Window:
    case Colour::Kind::ButtonFace: return {0, 0, 0};
    case Colour::Kind::WindowText:
    case Colour::Kind::ButtonText: return {255, 255, 255};
    case Colour::Kind::Rgb:
    case Colour::Kind::None: break;
  }
  return {double(colour.red), double(colour.green), double(colour.blue)};
}

// WCAG 2's contrast ratio of two sRGB colours.
double contrastRatio(const Rgb8& a, const Rgb8& b) {
  const auto luminance = [](const Rgb8& c) {
    const auto linear = [](double v) {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
  };
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

ComboBoxSettings described() {
  ComboBoxSettings list;
  list.colour = clMoneyGreen;
  list.font.colour = clWindowText;
  return list;
}

// The described list keeps its light green under the system's text colour,
// which a dark theme makes white: unreadable.
TEST(Contrast, AListInADarkHighContrastThemeReadsWell) {
  const PartColours asDescribed = listColours(described(), Contrast::AsDescribed);
  EXPECT_EQ(asDescribed.text, clWindowText);
  EXPECT_EQ(asDescribed.background, clMoneyGreen);
  EXPECT_LT(contrastRatio(inDarkTheme(asDescribed.text), inDarkTheme(asDescribed.background)), 4.5);

  const PartColours high = listColours(described(), Contrast::High);
  EXPECT_GE(contrastRatio(inDarkTheme(high.text), inDarkTheme(high.background)), 4.5);
}

TEST(Contrast, EveryPartTakesTheSystemsPairsOnlyInHighContrast) {
  LabelSettings label;
  label.font.colour = clWindowText;
  ShadowButtonSettings button;
  button.font.colour = clBlue;

  EXPECT_EQ(labelColours(label, Contrast::AsDescribed).background, clNone);
  EXPECT_EQ(labelColours(label, Contrast::High).text, clWindowText);
  EXPECT_EQ(labelColours(label, Contrast::High).background, clWindow);

  const ButtonColours asDescribed = buttonColours(button, Contrast::AsDescribed);
  EXPECT_EQ(asDescribed.text, clBlue);
  EXPECT_EQ(asDescribed.face, clNone);
  EXPECT_EQ(asDescribed.outline, clLime);
  EXPECT_EQ(asDescribed.shadow, clMoneyGreen);
  const ButtonColours high = buttonColours(button, Contrast::High);
  EXPECT_EQ(high.text, clBtnText);
  EXPECT_EQ(high.face, clBtnFace);
  EXPECT_GE(contrastRatio(inDarkTheme(high.text), inDarkTheme(high.face)), 4.5);
}

}  // namespace
}  // namespace qorvel
