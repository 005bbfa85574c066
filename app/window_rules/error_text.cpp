#include "app/window_rules/error_text.h"

namespace qorvel {

std::string errorBoxText(std::string_view message) {
  std::string text{message};
  // Bytes of non-ASCII characters all sort after ".", as their code does.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace qorvel
