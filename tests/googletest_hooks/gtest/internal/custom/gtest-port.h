#pragma once
// What GoogleTest takes from the platform, for the Windows builds: a
// Notification without std::mutex and std::condition_variable, which the
// C++ runtime of MinGW-w64's win32 threads flavour has none of. Only
// GoogleTest's own thread helper waits on one, which no test here uses;
// the tests' threads are tests/win32/joined_thread.h.

#include <atomic>
#include <chrono>
#include <thread>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_ = true; }
  void WaitForNotification() {
    while (!notified_) std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }

 private:
  std::atomic<bool> notified_ = false;
};

}  // namespace testing::internal
