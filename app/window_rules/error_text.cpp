#include "app/window_rules/error_text.h"

#include "app/window_rules/sentence_end.h"

namespace qorvel {

std::string errorBoxText(std::string_view message) {
  std::string text{message};
  // Bytes of non-ASCII characters all sort after ".", as their code does,
  // the East Asian full stops' too: those end the sentence already.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.' && !endsWithFullStop(text)) text += '.';
  return text;
}

}  // namespace qorvel
