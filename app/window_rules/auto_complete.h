#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qorvel {

struct Completion {
  int itemIndex = -1;
  // What the list's field then shows: the typed text followed by the rest of
  // the item's name, which is highlighted.
  std::string fieldText;
  bool operator==(const Completion&) const = default;
};

// A list's automatic completion. typed is what the field would hold once the
// character goes in: the text before the highlighted part (the whole text
// when nothing is highlighted) followed by the character. The first item in
// list order that begins with it, letter case ignored, is chosen; none when
// no item does.
std::optional<Completion> completeTyping(std::string_view typed, std::span<const std::string> items);

}  // namespace qorvel
