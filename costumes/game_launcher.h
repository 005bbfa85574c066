#pragma once

namespace qorvel {

// Starts the game beside the tool without waiting for it. A game that cannot
// be started is not reported.
class GameLauncher {
 public:
  virtual ~GameLauncher() = default;
  virtual void startGame() = 0;
};

}  // namespace qorvel
