#include "app/window_rules/window_settings.h"

#include <array>
#include <utility>

#include "app/window_rules/form_shape_rules.h"
#include "costumes/errors.h"

namespace qorvel {
namespace {

[[noreturn]] void fail(const Setting& setting, const std::string& what) {
  throw Error("Window description, line " + std::to_string(setting.line) + ": " + setting.key +
              ": " + what);
}

template <typename T>
const T& valueOf(const Setting& setting, const char* kind) {
  const T* value = std::get_if<T>(&setting.value);
  if (value == nullptr) fail(setting, std::string{kind} + " expected");
  return *value;
}

int integerOf(const Setting& setting) { return valueOf<std::int32_t>(setting, "a whole number"); }

const std::string& textOf(const Setting& setting) { return valueOf<std::string>(setting, "a text"); }

const std::string& nameOf(const Setting& setting) { return valueOf<Name>(setting, "a name").text; }

Colour colourOf(const Setting& setting) {
  static constexpr std::array<std::pair<std::string_view, Colour>, 7> Colours{{
      {"clMoneyGreen", clMoneyGreen},
      {"clWhite", clWhite},
      {"clBlue", clBlue},
      {"clLime", clLime},
      {"clBtnFace", clBtnFace},
      {"clWindowText", clWindowText},
      {"clNone", clNone},
  }};
  const std::string& name = nameOf(setting);
  for (const auto& [known, colour] : Colours) {
    if (name == known) return colour;
  }
  fail(setting, "unknown colour " + name);
}

bool readFont(const Setting& setting, FontSettings& font) {
  if (setting.key == "Font.Name") {
    font.name = textOf(setting);
  } else if (setting.key == "Font.Height") {
    font.height = integerOf(setting);
  } else if (setting.key == "Font.Color") {
    font.colour = colourOf(setting);
  } else if (setting.key == "Font.Style") {
    font.bold = false;
    for (const std::string& style : valueOf<NameSet>(setting, "a set of styles").names) {
      if (style != "fsBold") fail(setting, "unknown style " + style);
      font.bold = true;
    }
  } else {
    return false;
  }
  return true;
}

bool readPlacement(const Setting& setting, Placement& placement) {
  if (setting.key == "Left") {
    placement.left = integerOf(setting);
  } else if (setting.key == "Top") {
    placement.top = integerOf(setting);
  } else if (setting.key == "Width") {
    placement.width = integerOf(setting);
  } else if (setting.key == "Height") {
    placement.height = integerOf(setting);
  } else {
    return false;
  }
  return true;
}

LabelSettings readLabel(const DescribedObject& object, const FontSettings& formFont) {
  LabelSettings label{object.name, {}, {}, formFont, {}};
  for (const Setting& setting : object.settings) {
    if (readPlacement(setting, label.placement) || readFont(setting, label.font)) continue;
    if (setting.key == "Caption") {
      label.caption = textOf(setting);
    } else if (setting.key == "FocusControl") {
      label.focusControl = nameOf(setting);
    } else {
      fail(setting, "not a setting of a label");
    }
  }
  return label;
}

ComboBoxSettings readComboBox(const DescribedObject& object, const FontSettings& formFont) {
  ComboBoxSettings combo;
  combo.name = object.name;
  combo.font = formFont;
  for (const Setting& setting : object.settings) {
    if (readPlacement(setting, combo.placement) || readFont(setting, combo.font)) continue;
    if (setting.key == "Text") {
      combo.text = textOf(setting);
    } else if (setting.key == "Items.Strings") {
      combo.items = valueOf<TextList>(setting, "a list of texts").texts;
    } else if (setting.key == "DropDownCount") {
      combo.dropDownCount = integerOf(setting);
    } else if (setting.key == "Color") {
      combo.colour = colourOf(setting);
    } else {
      fail(setting, "not a setting of a list");
    }
  }
  return combo;
}

ShadowButtonSettings readShadowButton(const DescribedObject& object, const FontSettings& formFont) {
  ShadowButtonSettings button;
  button.name = object.name;
  button.font = formFont;
  for (const Setting& setting : object.settings) {
    if (readPlacement(setting, button.placement) || readFont(setting, button.font)) continue;
    if (setting.key == "Caption") {
      button.caption = textOf(setting);
    } else if (setting.key == "ShadowColor") {
      button.shadowColour = colourOf(setting);
    } else if (setting.key == "ShadowOutline") {
      button.shadowOutline = colourOf(setting);
    } else if (setting.key == "Pen.Color") {
      button.penColour = colourOf(setting);
    } else if (setting.key == "OnClick") {
      button.onClick = nameOf(setting);
    } else {
      fail(setting, "not a setting of a shadow button");
    }
  }
  return button;
}

FormShapeSettings readFormShape(const DescribedObject& object) {
  FormShapeSettings shape;
  shape.name = object.name;
  for (const Setting& setting : object.settings) {
    if (readPlacement(setting, shape.placement)) continue;
    if (setting.key == "Mask.Resource") {
      shape.maskResource = textOf(setting);
    } else if (setting.key == "MaskColor") {
      shape.maskColour = colourOf(setting);
    } else if (setting.key == "RgnData.Resource") {
      shape.rgnDataResource = textOf(setting);
    } else {
      fail(setting, "not a setting of a form shape");
    }
  }
  return shape;
}

ControlSettings readControl(const DescribedObject& object, const FontSettings& formFont) {
  if (!object.children.empty()) {
    const DescribedObject& child = object.children.front();
    // The form shape shapes the window it lies on, and nothing else.
    if (child.className == "TFormShape") throw Error(FormShapeParentError);
    throw Error("Window description: " + child.name + ": " + object.name + " owns no controls");
  }
  if (object.className == "TFormShape") return readFormShape(object);
  if (object.className == "TLabel") return readLabel(object, formFont);
  if (object.className == "TComboBox") return readComboBox(object, formFont);
  if (object.className == "TShadowButton") return readShadowButton(object, formFont);
  throw Error("Window description: " + object.name + ": unknown class " + object.className);
}

}  // namespace

FormSettings readFormSettings(const DescribedObject& object) {
  FormSettings form;
  form.name = object.name;
  form.className = object.className;
  for (const Setting& setting : object.settings) {
    if (readFont(setting, form.font)) continue;
    if (setting.key == "ClientWidth") {
      form.clientWidth = integerOf(setting);
    } else if (setting.key == "ClientHeight") {
      form.clientHeight = integerOf(setting);
    } else if (setting.key == "Color") {
      form.colour = colourOf(setting);
    } else if (setting.key == "OnCreate") {
      form.onCreate = nameOf(setting);
    } else if (setting.key == "OnClose") {
      form.onClose = nameOf(setting);
    } else {
      fail(setting, "not a setting of the window");
    }
  }
  // A control's font is the window's, but for what the control sets itself.
  for (const DescribedObject& child : object.children) {
    form.controls.push_back(readControl(child, form.font));
  }
  return form;
}

}  // namespace qorvel
