#pragma once
#include "costumes/game_launcher.h"

namespace qorvel::testing {

class FakeGame final : public GameLauncher {
 public:
  int starts = 0;
  void startGame() override { ++starts; }
};

}  // namespace qorvel::testing
