#include "tests/win32/joined_thread.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <vector>

namespace qorvel::testing {
namespace {

// Each thread's work outlasts the code that started it, and the owners move
// as their vector grows: the end of the vector still waits for every work,
// each once.
TEST(JoinedThread, ItsOwnerGoesOnlyOnceTheWorkHasEnded) {
  constexpr std::size_t Threads = 5;
  std::array<std::atomic<bool>, Threads> ended{};
  {
    std::vector<JoinedThread> threads;
    for (std::size_t i = 0; i < Threads; ++i) {
      threads.emplace_back([&ended, i] {
        Sleep(100);
        ended[i] = true;
      });
    }
    for (const auto& one : ended) EXPECT_FALSE(one) << "the check below would then prove nothing";
  }
  for (std::size_t i = 0; i < Threads; ++i) EXPECT_TRUE(ended[i]) << "thread " << i;
}

}  // namespace
}  // namespace qorvel::testing
