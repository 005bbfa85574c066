#pragma once
// What a start or a run tells the player once it has done what it could:
// the costumes it did not keep or restore, the files it moved aside, and
// what became of a record of the originals. Nothing of it stops the work; it is shown at the end, in
// one box, after the failure that stopped the work, if one did.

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
  void paragraph(std::string text) { paragraphs_.push_back(std::move(text)); }

  bool empty() const {
    return notOriginals_.empty() && notRestored_.empty() && movedAside_.empty() && paragraphs_.empty();
  }
  // What there is to tell, after a failure's message when there is one.
  std::vector<std::string> paragraphs(std::string_view failure = {}) const;

 private:
  std::vector<std::string> notOriginals_;
  std::vector<texts::NotRestoredCopy> notRestored_;
  std::vector<texts::MovedFile> movedAside_;
  std::vector<std::string> paragraphs_;
};

// Does the work, which tells the report what it could not do, then raises
// EReport when there is anything to tell. A failure that stops the work is
// raised as it is when the report is empty, else as the report's first
// paragraph.
template <class Work>
void doAndReport(Work&& work) {
  Report report;
  try {
    work(report);
  } catch (const Error& failure) {
    if (report.empty()) throw;
    throw EReport(report.paragraphs(failure.what()));
  }
  if (!report.empty()) throw EReport(report.paragraphs());
}

}  // namespace qorvel
