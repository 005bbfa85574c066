#pragma once
#include <cstdint>

namespace qorvel {

// Lets the application handle the window messages that are waiting, so the
// window stays live while a copy runs or a held file is waited for.
// Handlers of the window may run inside.
class MessageStep {
 public:
  enum class When {
    Always,  // the first step of a copy
    Due,     // later steps, which a slow message queue may pass over briefly
  };
  virtual ~MessageStep() = default;
  virtual void handleWaitingMessages(When when) = 0;
  // Returns once the milliseconds have passed, handling the window's
  // messages as they come meanwhile; a handler that runs then (a box the
  // player reads) may make it longer.
  virtual void pause(std::uint32_t milliseconds) = 0;
};

}  // namespace qorvel
