#pragma once

namespace qorvel {

// Lets the application handle the window messages that are waiting, so the
// window stays live while a copy runs. Handlers of the window may run inside.
class MessageStep {
 public:
  enum class When {
    Always,  // the first step of a copy
    Due,     // later steps, which a slow message queue may pass over briefly
  };
  virtual ~MessageStep() = default;
  virtual void handleWaitingMessages(When when) = 0;
};

}  // namespace qorvel
