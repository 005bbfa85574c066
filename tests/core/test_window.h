#pragma once
// The main window as a run sees it, without a screen: lists whose items are
// set beforehand, and a record of what the run asked of the window. Without
// GoogleTest, so that the stand-in runs and the benchmarks use it too; what
// a use needs beyond the record goes in its hooks.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "costumes/costume_manager.h"
#include "costumes/errors.h"

namespace qorvel::testing {

// Items of a hero's list, as the lists number them.
inline constexpr int NothingSelected = -1;
inline constexpr int Neo = 1;
inline constexpr int Morpheus = 2;

class TestWindow final : public CostumeWindow {
 public:
  struct ItemRead {
    Hero hero;
    int index;
    bool operator==(const ItemRead&) const = default;
  };
  // A box the player was shown, or the application's end.
  struct Shown {
    enum class What { ErrorBox, ReportBox, End };
    What what;
    std::string text;
    std::optional<EReport> report;  // for a report's box
    // An error box: every failure's, and a report's that tells of one.
    bool inTheErrorBox() const { return what == What::ErrorBox || (report && report->failed()); }
  };

  explicit TestWindow(int ghostItem = NothingSelected, int niobeItem = NothingSelected)
      : ghost(ghostItem), niobe(niobeItem) {}

  int itemIndex(Hero hero) override {
    if (onItemRead) onItemRead(hero);
    const int index = hero == Hero::Ghost ? ghost : niobe;
    itemsRead.push_back({hero, index});
    return index;
  }
  void endApplication() override {
    ++ended;
    record({Shown::What::End, {}, {}});
  }
  void showError(const std::exception& failure) override {
    record({Shown::What::ErrorBox, failure.what(), {}});
  }
  void showReport(const EReport& report) override { record({Shown::What::ReportBox, report.what(), report}); }

  // What the player saw and when the application ended, in order: a
  // failure's message, a report's as "error: " or "information: " and its
  // message, by the box it went to, and "end".
  std::vector<std::string> seen() const {
    std::vector<std::string> lines;
    for (const Shown& s : shown) {
      switch (s.what) {
        case Shown::What::ErrorBox: lines.push_back(s.text); break;
        case Shown::What::ReportBox: lines.push_back((s.inTheErrorBox() ? "error: " : "information: ") + s.text); break;
        case Shown::What::End: lines.push_back("end"); break;
      }
    }
    return lines;
  }

  // Raises the report that the run showed last before it closed, as the
  // box of a run that keeps the window open is raised: for tests of what a
  // run tells, wherever it tells it.
  void raiseTheBoxShown() const {
    for (auto s = shown.rbegin(); s != shown.rend(); ++s) {
      if (s->report) throw *s->report;
    }
  }

  int ghost;
  int niobe;
  std::vector<ItemRead> itemsRead;
  std::vector<Shown> shown;
  int ended = 0;
  // Called before an item is read, and as a box is shown or the
  // application ends.
  std::function<void(Hero)> onItemRead;
  std::function<void(const Shown&)> onShown;

 private:
  void record(Shown s) {
    shown.push_back(std::move(s));
    if (onShown) onShown(shown.back());
  }
};

}  // namespace qorvel::testing
