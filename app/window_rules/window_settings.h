#pragma once
// The main window's settings as the window description gives them, checked
// and in the form the window is built from.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/window_rules/description.h"

namespace qorvel {

struct Colour {
  // The system's colours as the desktop has them now, or none.
  enum class Kind { Rgb, ButtonFace, ButtonText, Window, WindowText, None };
  Kind kind = Kind::Rgb;
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

inline constexpr Colour clMoneyGreen{Colour::Kind::Rgb, 192, 220, 192};
inline constexpr Colour clWhite{Colour::Kind::Rgb, 255, 255, 255};
inline constexpr Colour clBlue{Colour::Kind::Rgb, 0, 0, 255};
inline constexpr Colour clLime{Colour::Kind::Rgb, 0, 255, 0};
inline constexpr Colour clBtnFace{Colour::Kind::ButtonFace};
inline constexpr Colour clWindowText{Colour::Kind::WindowText};
inline constexpr Colour clBtnText{Colour::Kind::ButtonText};
inline constexpr Colour clWindow{Colour::Kind::Window};
inline constexpr Colour clNone{Colour::Kind::None};
// The form shape's own mask colour, where the description sets none.
inline constexpr Colour clOlive{Colour::Kind::Rgb, 128, 128, 0};

struct FontSettings {
  std::string name;
  int height = 0;  // negative: the characters' height in pixels
  Colour colour = clWindowText;
  bool bold = false;
  bool operator==(const FontSettings&) const = default;
};

// Left, top, width, height in pixels of the window's client area.
struct Placement {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Placement&) const = default;
};

struct LabelSettings {
  std::string name;
  Placement placement;
  std::string caption;
  FontSettings font;
  std::string focusControl;  // the list that the label names; none when empty
};

struct ComboBoxSettings {
  std::string name;
  Placement placement;
  std::string text;
  std::vector<std::string> items;
  int dropDownCount = 8;
  Colour colour = clMoneyGreen;
  FontSettings font;
};

struct ShadowButtonSettings {
  std::string name;
  Placement placement;
  std::string caption;
  Colour shadowColour = clMoneyGreen;
  Colour shadowOutline = clNone;
  Colour penColour = clLime;
  FontSettings font;
  std::string onClick;  // the handler's name
};

// The skin: its picture and its stored region are raw data among the
// program's resources, named here; none when a name is empty.
struct FormShapeSettings {
  std::string name;
  Placement placement;
  std::string maskResource;
  Colour maskColour = clOlive;
  std::string rgnDataResource;
};

using ControlSettings =
    std::variant<FormShapeSettings, LabelSettings, ComboBoxSettings, ShadowButtonSettings>;

struct FormSettings {
  std::string name;
  std::string className;
  int clientWidth = 0;
  int clientHeight = 0;
  Colour colour = clBtnFace;
  FontSettings font;
  std::string onCreate;  // handler names
  std::string onClose;
  std::vector<ControlSettings> controls;  // in order of creation
};

// Raises qorvel::Error for a class or a setting that the window does not
// know, or a value of the wrong kind, naming its line, and for a control
// that owns objects: only the window owns controls.
FormSettings readFormSettings(const DescribedObject& form);

}  // namespace qorvel
