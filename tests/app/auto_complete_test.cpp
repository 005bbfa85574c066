#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/window_rules/auto_complete.h"

namespace qorvel {
namespace {

const std::vector<std::string> PlayerItems = {
    "Ghost", "Neo", "Morpheus", "Trinity", "Axel", "Abel",
    "Twins", "Agent Jackson", "Agent Johnson", "Agent Smith", "Agent Thompson"};

std::vector<std::string> player1Items() {
  std::vector<std::string> items = PlayerItems;
  items[0] = "Niobi";
  return items;
}

TEST(AutoComplete, ChoosesTheFirstItemInListOrderThatBeginsWithTheTypedText) {
  struct Case {
    const char* typed;
    std::optional<Completion> completion;
  };
  for (const Case& c : {
           Case{"a", Completion{4, "axel"}},
           Case{"ag", Completion{7, "agent Jackson"}},
           Case{"A", Completion{4, "Axel"}},
           Case{"AGENT S", Completion{9, "AGENT Smith"}},
           Case{"agent t", Completion{10, "agent thompson"}},
           Case{"ghost", Completion{0, "ghost"}},
           Case{"n", Completion{1, "neo"}},
           Case{"ghosts", std::nullopt},
           Case{"x", std::nullopt},
           Case{"agent x", std::nullopt},
           Case{"а", std::nullopt},  // a Cyrillic letter
       }) {
    EXPECT_EQ(completeTyping(c.typed, PlayerItems), c.completion) << c.typed;
  }
}

TEST(AutoComplete, FollowsEachListsOwnItems) {
  const std::vector<std::string> items = player1Items();
  EXPECT_EQ(completeTyping("n", items), (Completion{0, "niobi"}));
  EXPECT_EQ(completeTyping("ne", items), (Completion{1, "neo"}));
  EXPECT_EQ(completeTyping("g", items), std::nullopt);
}

}  // namespace
}  // namespace qorvel
