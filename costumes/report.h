#pragma once
// What a start or a run tells the player once it has done what it could:
// the costumes it did not keep or restore, the files it moved aside, and
// what became of a record of the originals. Nothing of it stops the work;
// it is shown at the end, in one box, after the failure that stopped the
// work, if one did.

#include <string>
#include <string_view>
#include <vector>

#include "costumes/errors.h"
#include "costumes/player_texts.h"

namespace qorvel {

class Report {
 public:
  void notOriginal(std::string fullPath) { notOriginals_.push_back(std::move(fullPath)); }
  void notRestored(std::string_view why, std::string fullPath) {
    notRestored_.push_back({why, std::move(fullPath)});
  }
  void movedAside(std::string fullPath, std::string nowAt) {
    movedAside_.push_back({std::move(fullPath), std::move(nowAt)});
  }
  // Something done or kept for the player, with nothing left to do.
  void notice(std::string text) { paragraphs_.push_back(std::move(text)); }
  // Something that failed, though the work went on.
  void failure(std::string text) {
    paragraphs_.push_back(std::move(text));
    failed_ = true;
  }

  bool empty() const {
    return notOriginals_.empty() && notRestored_.empty() && movedAside_.empty() && paragraphs_.empty();
  }
  // What happens once the player has read the box of work that went to its
  // end; told only with something else.
  void next(std::string_view text) { next_ = text; }
  const std::string& next() const { return next_; }

  // Costumes not kept or not restored ask the player to put originals back.
  bool tellsOfAFailure() const { return failed_ || !notOriginals_.empty() || !notRestored_.empty(); }
  // The player is asked to press "Ok and play" again once they are back.
  bool leftCostumesAsTheyAre() const { return !notRestored_.empty(); }
  // What there is to tell, after a failure's message when there is one.
  std::vector<std::string> paragraphs(std::string_view failure = {}) const;

 private:
  std::vector<std::string> notOriginals_;
  std::vector<texts::NotRestoredCopy> notRestored_;
  std::vector<texts::MovedFile> movedAside_;
  std::vector<std::string> paragraphs_;
  bool failed_ = false;
  std::string next_;
};

// Raises EReport when the report has anything to tell, after the failure
// that stopped the work if one did, else with what happens next as its
// last paragraph where the work went to its end.
void raiseWhatTheReportTells(const Report& report, const Error* stoppedBy);

// Does the work, which tells the report what it could not do, then raises
// what the report tells. A failure that stops the work is raised as it is
// when the report is empty, else as the report's first paragraph.
template <class Work>
void doAndReport(Work&& work) {
  Report report;
  try {
    work(report);
  } catch (const Error& failure) {
    if (report.empty()) throw;
    raiseWhatTheReportTells(report, &failure);
  }
  raiseWhatTheReportTells(report, nullptr);
}

}  // namespace qorvel
