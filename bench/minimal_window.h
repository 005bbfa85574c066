#pragma once
#include <windows.h>

namespace qorvel::bench {

// The least a Win32 program does to show a window of Qorvel's size,
// centred, and end when it is closed: the yardstick for start-up. Answers
// the exit code.
int runMinimalWindow(HINSTANCE instance);

}  // namespace qorvel::bench
