// The start-up yardstick as a program of its own.
#include "bench/reference_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return qorvel::bench::runReferenceWindow(instance);
}
