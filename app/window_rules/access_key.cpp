#include "app/window_rules/access_key.h"

namespace qorvel {
namespace {

char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

AccessKeyCaption readAccessKey(std::string_view caption) {
  AccessKeyCaption read;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const bool marks = caption[i] == '&' && i + 1 < caption.size();
    if (marks) {
      ++i;
      // Only the first mark counts, as in Windows' own captions.
      if (caption[i] != '&' && read.key == 0) read.key = upperCase(caption[i]);
    }
    read.text += caption[i];
  }
  return read;
}

}  // namespace qorvel
