#include "app/win32/message_pump.h"

namespace qorvel::win32 {

void MessagePump::handleWaitingMessages(When when) {
  // Only the interval counts: unsigned subtraction gives it right across
  // the clock's wrap to zero after 49.7 days, so the 32-bit clock that
  // every Windows has serves as well as GetTickCount64, which XP lacks.
  const DWORD now = GetTickCount();
  if (when == When::Due && now - lastDrain_ < DrainInterval) return;
  lastDrain_ = now;
  drain();
}

void MessagePump::pause(std::uint32_t milliseconds) {
  const DWORD begun = GetTickCount();
  for (;;) {
    drain();
    const DWORD passed = GetTickCount() - begun;
    if (passed >= milliseconds) return;
    // Wakes for a message that arrived since the drain, or at the end.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - passed, QS_ALLINPUT);
  }
}

void MessagePump::drain() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quitTaken_ = true;
      quitCode_ = static_cast<int>(message.wParam);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool MessagePump::takeQuit(int& exitCode) {
  if (!quitTaken_) return false;
  quitTaken_ = false;
  exitCode = quitCode_;
  return true;
}

}  // namespace qorvel::win32
