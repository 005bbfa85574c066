#pragma once

namespace qorvel {

// Starts the game beside the tool without waiting for it. A game that cannot
// be started raises an Error that names it and says why.
class GameLauncher {
 public:
  virtual ~GameLauncher() = default;
  virtual void startGame() = 0;
};

}  // namespace qorvel
