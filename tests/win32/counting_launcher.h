#pragma once
#include "costumes/game_launcher.h"

namespace qorvel::testing {

// Hands each start to the system's launcher and counts it. Once a run has
// returned, the count says whether it started the game: no wait for a game
// that might yet come.
class CountingLauncher final : public GameLauncher {
 public:
  explicit CountingLauncher(GameLauncher& launcher) : launcher_(launcher) {}
  void startGame() override {
    ++starts;
    launcher_.startGame();
  }
  int starts = 0;

 private:
  GameLauncher& launcher_;
};

}  // namespace qorvel::testing
