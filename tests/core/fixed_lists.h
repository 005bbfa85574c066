#pragma once
#include <gtest/gtest.h>

#include "costumes/costume_manager.h"

namespace qorvel::testing {

// Items of a hero's list, as the lists number them.
inline constexpr int NothingSelected = -1;
inline constexpr int Neo = 1;
inline constexpr int Morpheus = 2;

// The main window as a run sees it: lists whose items are fixed. No close
// is asked for during these runs, so no failure goes to the box.
class FixedLists final : public CostumeWindow {
 public:
  FixedLists(int ghost, int niobe) : ghost_(ghost), niobe_(niobe) {}
  int itemIndex(Hero hero) override { return hero == Hero::Ghost ? ghost_ : niobe_; }
  void endApplication() override {}
  void showError(const std::exception& failure) override { ADD_FAILURE() << failure.what(); }

 private:
  int ghost_, niobe_;
};

}  // namespace qorvel::testing
