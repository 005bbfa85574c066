#include "app/window_rules/error_text.h"

#include "costumes/player_texts.h"

namespace qorvel {

std::string errorBoxText(std::string_view message) { return texts::withFullStop(message); }

}  // namespace qorvel
