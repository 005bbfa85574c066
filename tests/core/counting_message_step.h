#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "costumes/message_step.h"

namespace qorvel::testing {

// Records each message step and pause; can run a "handler" at a chosen
// one, as a click handled during a copy or a wait would.
class CountingMessageStep final : public MessageStep {
 public:
  enum class Pauses {
    Counted,  // on the in-memory file system, where only its counts hold a file
    Slept,    // on real files, which other programs hold for real
  };
  explicit CountingMessageStep(Pauses pauses = Pauses::Counted) : sleeps_(pauses == Pauses::Slept) {}

  std::vector<When> steps;
  std::function<void(std::size_t step)> onStep;

  // Each pause's milliseconds, in order.
  std::vector<std::uint32_t> pauses;
  std::function<void(std::size_t pause)> onPause;

  void handleWaitingMessages(When when) override {
    steps.push_back(when);
    if (onStep) onStep(steps.size());
  }
  void pause(std::uint32_t milliseconds) override {
    pauses.push_back(milliseconds);
    if (onPause) onPause(pauses.size());
    if (sleeps_) std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
  }

 private:
  bool sleeps_;
};

}  // namespace qorvel::testing
