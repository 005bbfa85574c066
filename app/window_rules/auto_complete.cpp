#include "app/window_rules/auto_complete.h"

namespace qorvel {
namespace {

char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The items' names are English; other letters are compared as they stand.
bool beginsWith(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (foldCase(text[i]) != foldCase(prefix[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Completion> completeTyping(std::string_view typed, std::span<const std::string> items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (beginsWith(items[i], typed)) {
      return Completion{static_cast<int>(i), std::string{typed} + items[i].substr(typed.size())};
    }
  }
  return std::nullopt;
}

}  // namespace qorvel
