#pragma once
#include <windows.h>

namespace qorvel::bench {

// The yardstick for start-up: the same kind of window as Qorvel's, made the
// plainest way Win32 allows, with no description, layers or checks: the
// skin picture cut to its stored outline, two labels, two combo boxes with
// their items and three painted buttons, centred; it ends when closed or
// when its "Exit" is clicked.
// Answers the exit code.
int runReferenceWindow(HINSTANCE instance);

}  // namespace qorvel::bench
