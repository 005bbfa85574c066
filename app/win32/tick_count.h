#pragma once
// Milliseconds on a clock that only moves forward, for intervals.
// GetTickCount64 came with Windows Vista; Windows XP's kernel32 lacks it.

#include <windows.h>

namespace qorvel::win32 {

// GetTickCount64 where the system has it; elsewhere the performance
// counter in milliseconds, which never wraps as GetTickCount does.
ULONGLONG WINAPI tickCount64();

// The clock that Windows XP gets, on its own for the tests.
ULONGLONG WINAPI performanceCounterMilliseconds();

}  // namespace qorvel::win32
