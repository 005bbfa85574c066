#pragma once
// Virus scanners, indexers and backup tools open a file the moment its
// writer lets go of it and hold it while they read it, without letting
// anyone remove or rename it meanwhile: for that moment an open, a rename
// or a removal of the file is refused. Such a refusal is tried again with a
// short, growing pause, for about a second per file, before it counts; a
// program that holds the file for good (the game) is still reported within
// that second. The pauses are the message step's, so the window answers
// clicks while a held file is waited for.

#include <algorithm>
#include <cstdint>

#include "costumes/file_system.h"
#include "costumes/message_step.h"

namespace qorvel {

inline constexpr SystemError AccessDeniedCode = 5;
inline constexpr SystemError SharingViolationCode = 32;
inline constexpr SystemError LockViolationCode = 33;

// What a reader holding the file for a moment makes a call answer.
inline bool mayBeHeldForAMoment(SystemError error) {
  return error == SharingViolationCode || error == LockViolationCode || error == AccessDeniedCode;
}

// The pauses of one file's tries, in milliseconds: the first, and their sum.
inline constexpr std::uint32_t FirstPauseForAHeldFile = 10;
inline constexpr std::uint32_t LongestWaitForAHeldFile = 1000;

// Calls attempt, which answers an error code, until it answers another
// error than those, or the pauses between its tries add up to about a second.
template <class Attempt>
SystemError retriedWhileHeld(MessageStep& messages, Attempt&& attempt) {
  std::uint32_t pause = FirstPauseForAHeldFile;
  std::uint32_t waited = 0;
  for (;;) {
    const SystemError error = attempt();
    if (!mayBeHeldForAMoment(error) || waited >= LongestWaitForAHeldFile) return error;
    const std::uint32_t step = std::min(pause, LongestWaitForAHeldFile - waited);
    messages.pause(step);
    waited += step;
    pause *= 2;
  }
}

}  // namespace qorvel
