#pragma once
#include <string>

#include "costumes/errors.h"
#include "costumes/game_launcher.h"

namespace qorvel::testing {

// The actors folder of the game that the costume manager's tests lay out.
inline const std::string GameActors = "C:\\Game\\actors\\";

class FakeGame final : public GameLauncher {
 public:
  int starts = 0;
  // When set, a start fails with this message.
  std::string failure;
  void startGame() override {
    ++starts;
    if (!failure.empty()) throw Error(failure);
  }
};

}  // namespace qorvel::testing
