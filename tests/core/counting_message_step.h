#pragma once
#include <functional>
#include <vector>

#include "costumes/message_step.h"

namespace qorvel::testing {

// Records each message step; can run a "handler" at a chosen step, as a
// click handled during a copy would.
class CountingMessageStep final : public MessageStep {
 public:
  std::vector<When> steps;
  std::function<void(std::size_t step)> onStep;

  void handleWaitingMessages(When when) override {
    steps.push_back(when);
    if (onStep) onStep(steps.size());
  }
};

}  // namespace qorvel::testing
