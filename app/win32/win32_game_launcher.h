#pragma once
#include <string>

#include "costumes/game_launcher.h"

namespace qorvel::win32 {

// Starts "matrix.exe" from the tool's own folder, and from nowhere else: a
// bare name would also be looked for in the current folder and on PATH. The
// game works in that folder too.
class Win32GameLauncher final : public GameLauncher {
 public:
  // toolFolder ends in a backslash.
  explicit Win32GameLauncher(std::string toolFolder) : toolFolder_(std::move(toolFolder)) {}
  // Raises qorvel::Error "Cannot start the game "<path>". <the system's
  // reason>" when the system does not start it; the reason's insert "%1"
  // names matrix.exe.
  void startGame() override;

 private:
  std::string toolFolder_;
};

}  // namespace qorvel::win32
