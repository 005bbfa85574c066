#include "app/win32/tick_count.h"

#include <gtest/gtest.h>

namespace qorvel::win32 {
namespace {

// Each clock measures a sleep as GetTickCount does, which reads before and
// after it: no less than the sleep, no more than GetTickCount's interval and
// a step of either clock. The program takes the system's GetTickCount64
// wherever there is one, so only this test runs the clock that Windows XP
// gets.
TEST(TickCount, EachClockMeasuresASleepInMilliseconds) {
  struct Clock {
    const char* name;
    ULONGLONG(WINAPI* now)();
  };
  constexpr DWORD SleepMs = 300;
  constexpr ULONGLONG StepMs = 20;  // Windows' clock moves in steps of 10 to 16 ms
  for (const Clock& clock : {Clock{"the system's choice", tickCount64},
                             Clock{"the performance counter", performanceCounterMilliseconds}}) {
    SCOPED_TRACE(clock.name);
    const DWORD outerStart = GetTickCount();
    const ULONGLONG start = clock.now();
    Sleep(SleepMs);
    const ULONGLONG measured = clock.now() - start;
    const DWORD outer = GetTickCount() - outerStart;
    EXPECT_GE(measured, SleepMs - StepMs);
    EXPECT_LE(measured, outer + 2 * StepMs);
  }
}

}  // namespace
}  // namespace qorvel::win32
