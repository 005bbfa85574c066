// The yardstick for a start with the backup already made.
#include "bench/minimal_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return qorvel::bench::runMinimalWindow(instance);
}
