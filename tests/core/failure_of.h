#pragma once
#include <gtest/gtest.h>

#include <string>

namespace qorvel::testing {

// The message of the error of type E that the action raises; a test failure
// when it raises none.
template <class E, class Action>
std::string failureOf(Action&& action) {
  try {
    action();
  } catch (const E& error) {
    return error.what();
  }
  ADD_FAILURE() << "no error raised";
  return {};
}

}  // namespace qorvel::testing
