#include "tests/win32/joined_thread.h"

#include <stdexcept>

#include "app/win32/system_error_text.h"

namespace qorvel::testing {
namespace {

DWORD WINAPI runOnItsThread(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return 0;
}

}  // namespace

JoinedThread::JoinedThread(std::function<void()> work)
    : work_(std::make_unique<std::function<void()>>(std::move(work))),
      thread_(CreateThread(nullptr, 0, runOnItsThread, work_.get(), 0, nullptr)) {
  if (!thread_.valid()) {
    throw std::runtime_error("test cannot start a thread: " + win32::systemErrorText(GetLastError()));
  }
}

JoinedThread::~JoinedThread() {
  if (thread_.valid()) WaitForSingleObject(thread_.get(), INFINITE);
}

}  // namespace qorvel::testing
