#pragma once
// The window description: a small text that names the window's settings and
// its controls, kept with the program's resources and read at start-up.
//
//   object MainWindow: TMainWindow          an object: its name and class, then
//     ClientWidth = 782           settings: a whole number,
//     Color = clBtnFace           a name,
//     Caption = 'MainWindow'           a text in single quotes ('' is a quote),
//     Font.Style = [fsBold]       a set of names,
//     Items.Strings = ('a' 'b')   a list of texts,
//     object GhostLabel: TLabel       and the objects it owns, in order
//     end
//   end
//
// "//" starts a comment that runs to the end of the line. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qorvel {

struct Name {
  std::string text;
};

struct NameSet {
  std::vector<std::string> names;
};

struct TextList {
  std::vector<std::string> texts;
};

using SettingValue = std::variant<std::int32_t, Name, std::string, NameSet, TextList>;

struct Setting {
  std::string key;
  SettingValue value;
  int line = 0;
};

struct DescribedObject {
  std::string name;
  std::string className;
  std::vector<Setting> settings;
  std::vector<DescribedObject> children;
};

// Raises qorvel::Error naming the line of the first fault.
DescribedObject parseDescription(std::string_view text);

}  // namespace qorvel
