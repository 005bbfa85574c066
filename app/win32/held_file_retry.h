#pragma once
// Virus scanners, indexers and backup tools open a file the moment its
// writer lets go of it and hold it while they read it, without letting
// anyone remove or rename it meanwhile: for that moment an open, a rename
// or a removal of the file is refused. Such a refusal is tried again with a
// short, growing pause, for about a second per file, before it counts; a
// program that holds the file for good (the game) is still reported within
// that second.

#include <windows.h>

#include <algorithm>

#include "costumes/file_system.h"

namespace qorvel::win32 {

// A sharing violation, a lock violation or access denied: what a reader
// holding the file for a moment makes a call answer.
inline bool mayBeHeldForAMoment(SystemError error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// Calls attempt, which answers an error code, until it answers another
// error than those, or about a second has passed in pauses.
template <class Attempt>
SystemError retriedWhileHeld(Attempt&& attempt) {
  constexpr DWORD LongestWait = 1000;  // milliseconds, in all
  DWORD pause = 10;
  DWORD waited = 0;
  for (;;) {
    const SystemError error = attempt();
    if (!mayBeHeldForAMoment(error) || waited >= LongestWait) return error;
    const DWORD step = std::min(pause, LongestWait - waited);
    Sleep(step);
    waited += step;
    pause *= 2;
  }
}

}  // namespace qorvel::win32
