#pragma once
// The program's messages as the tests expect them, built from its one table
// of texts: a test pins which message a failure raises and what it names;
// the player's guide's test pins the words themselves.
#include <string>
#include <string_view>

#include "costumes/player_texts.h"

namespace qorvel::testing {

inline std::string message(std::string_view text, std::string_view path,
                           std::string_view systemText = {}) {
  return texts::filled(text, {{texts::Path, path}, {texts::SystemText, systemText}});
}

// The box of a run that went to its end: what it tells, then that the game
// starts once the box is closed.
inline std::string ofARunThatEnded(std::string_view box) {
  return std::string{box} + "\n\n" + texts::withFullStop(texts::GameStartsNext);
}

}  // namespace qorvel::testing
