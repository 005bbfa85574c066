#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "costumes/costume_manager.h"
#include "costumes/errors.h"

namespace qorvel::testing {

// Items of a hero's list, as the lists number them.
inline constexpr int NothingSelected = -1;
inline constexpr int Neo = 1;
inline constexpr int Morpheus = 2;

// The main window as a run sees it: lists whose items are fixed. No close
// is asked for during these runs, so no failure goes to the box; the box of
// a run that closes the window once it is read is kept.
class FixedLists final : public CostumeWindow {
 public:
  FixedLists(int ghost, int niobe) : ghost_(ghost), niobe_(niobe) {}
  int itemIndex(Hero hero) override { return hero == Hero::Ghost ? ghost_ : niobe_; }
  void endApplication() override {}
  void showError(const std::exception& failure) override { ADD_FAILURE() << failure.what(); }
  void showReport(const EReport& report) override { shown_.push_back(report); }

  // Raises the box that the run showed before it closed, as the box of a
  // run that keeps the window open is raised: for tests of what a run
  // tells, wherever it tells it.
  void raiseTheBoxShown() const {
    if (!shown_.empty()) throw shown_.back();
  }

 private:
  int ghost_, niobe_;
  std::vector<EReport> shown_;
};

}  // namespace qorvel::testing
