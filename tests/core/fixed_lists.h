#pragma once
#include <gtest/gtest.h>

#include "tests/core/test_window.h"

namespace qorvel::testing {

// The window of a run with fixed lists. No close is asked for during these
// runs, so no failure goes to the error box: one shown there fails the
// test. The box of a run that closes the window once it is read is kept
// (TestWindow::raiseTheBoxShown).
inline TestWindow fixedLists(int ghost, int niobe) {
  TestWindow window{ghost, niobe};
  window.onShown = [](const TestWindow::Shown& shown) {
    if (shown.what == TestWindow::Shown::What::ErrorBox) ADD_FAILURE() << shown.text;
  };
  return window;
}

}  // namespace qorvel::testing
