#pragma once
// A second thread of the test's own process, for what a test does beside
// Qorvel's one thread. Started with CreateThread: the C++ runtime of the
// Windows builds (MinGW-w64's win32 threads flavour) has no std::thread.
// Joined as its owner goes, so that nothing the work touches is gone before
// the work ends.

#include <functional>
#include <memory>

#include "app/win32/unique_handle.h"

namespace qorvel::testing {

class JoinedThread {
 public:
  // Starts the work on a thread of its own; throws, with the system's text,
  // where no thread can be started.
  explicit JoinedThread(std::function<void()> work);
  JoinedThread(JoinedThread&&) noexcept = default;
  JoinedThread& operator=(JoinedThread&&) = delete;
  JoinedThread(const JoinedThread&) = delete;
  JoinedThread& operator=(const JoinedThread&) = delete;
  // Waits until the work has ended.
  ~JoinedThread();

 private:
  // On the heap, where the thread finds it however its owner moves.
  std::unique_ptr<std::function<void()>> work_;
  win32::UniqueHandle thread_;
};

}  // namespace qorvel::testing
