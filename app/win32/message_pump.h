#pragma once
#include <windows.h>

#include "costumes/message_step.h"

namespace qorvel::win32 {

// Handles the messages waiting in this thread's queue. Each look at the
// queue is a round trip to the window server (tens of microseconds under
// Wine, hundreds on a busy machine), too slow before every 1 KiB block; so
// apart from a copy's first step the queue is drained only once the
// millisecond clock has moved on by DrainInterval since the last drain.
// Windows' clock moves in steps of 10 to 16 ms, so there every step of it
// drains; Wine's moves every millisecond, and a drain each time would cost
// a short copy a fifth of its time. A click then waits at most about that
// long, well below what a person notices. DrainInterval is one of the
// copy's three knobs, beside the copy step's block (CopyStep::BlockSize:
// how often a step comes) and the file layer's chunk
// (Win32FileSystem::DefaultChunkSize: the size of the system's calls).
//
// A quit message taken from the queue is remembered: the message loop asks
// for it once the running handler has returned and ends then.
class MessagePump final : public MessageStep {
 public:
  void handleWaitingMessages(When when) override;
  // Asleep while no message comes, it handles each as it comes.
  void pause(std::uint32_t milliseconds) override;

  // Whether a quit message was taken, and its exit code; forgets it.
  bool takeQuit(int& exitCode);

 private:
  static constexpr DWORD DrainInterval = 10;

  void drain();

  DWORD lastDrain_ = 0;
  bool quitTaken_ = false;
  int quitCode_ = 0;
};

}  // namespace qorvel::win32
