#pragma once
#include <windows.h>

#include "costumes/message_step.h"

namespace qorvel::win32 {

// Handles the messages waiting in this thread's queue. Each look at the
// queue is a round trip to the window server (tens of microseconds under
// Wine), too slow before every 1 KiB block; so apart from a copy's first
// step the queue is drained only when the millisecond clock has moved on
// since the last drain (it moves in steps of 10 to 16 ms on Windows), which
// keeps the window answering without delay a person could see.
//
// A quit message taken from the queue is remembered: the message loop asks
// for it once the running handler has returned and ends then.
class MessagePump final : public MessageStep {
 public:
  void handleWaitingMessages(When when) override;

  // Whether a quit message was taken, and its exit code; forgets it.
  bool takeQuit(int& exitCode);

 private:
  ULONGLONG lastDrain_ = 0;
  bool quitTaken_ = false;
  int quitCode_ = 0;
};

}  // namespace qorvel::win32
