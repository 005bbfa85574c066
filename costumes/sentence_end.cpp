#include "costumes/sentence_end.h"

namespace qorvel {
namespace {

constexpr std::string_view FullStops[] = {".", "\u3002", "\uFF0E", "\uFF61"};

// The length in bytes of the full stop that the text ends with; 0 for none.
std::size_t fullStopLength(std::string_view text) {
  for (const std::string_view stop : FullStops) {
    if (text.ends_with(stop)) return stop.size();
  }
  return 0;
}

// The length in bytes of the text's last character when it is part of the
// sentence's end; 0 when it is not.
std::size_t sentenceEndLength(std::string_view text) {
  if (text.ends_with(' ') || text.ends_with('\r') || text.ends_with('\n')) return 1;
  return fullStopLength(text);
}

}  // namespace

bool endsWithFullStop(std::string_view text) { return fullStopLength(text) != 0; }

std::string withoutSentenceEnd(std::string_view text) {
  while (const std::size_t length = sentenceEndLength(text)) text.remove_suffix(length);
  return std::string{text};
}

}  // namespace qorvel
