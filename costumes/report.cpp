#include "costumes/report.h"

namespace qorvel {

std::vector<std::string> Report::paragraphs(std::string_view failure) const {
  std::vector<std::string> all;
  if (!failure.empty()) all.emplace_back(failure);
  if (!notOriginals_.empty()) all.push_back(texts::notOriginalsMessage(notOriginals_));
  if (!notRestored_.empty()) all.push_back(texts::notRestoredMessage(notRestored_));
  if (!movedAside_.empty()) all.push_back(texts::movedAsideMessage(movedAside_));
  all.insert(all.end(), paragraphs_.begin(), paragraphs_.end());
  return all;
}

void raiseWhatTheReportTells(const Report& report, const Error* stoppedBy) {
  if (stoppedBy != nullptr) throw EReport(report.paragraphs(stoppedBy->what()), EReport::Failed::Yes, EReport::WorkDone::No);
  if (report.empty()) return;
  const auto failed = report.tellsOfAFailure() ? EReport::Failed::Yes : EReport::Failed::No;
  auto paragraphs = report.paragraphs();
  if (report.leftCostumesAsTheyAre()) throw EReport(paragraphs, failed, EReport::WorkDone::No);
  if (!report.next().empty()) paragraphs.emplace_back(report.next());
  throw EReport(paragraphs, failed, EReport::WorkDone::Yes);
}

}  // namespace qorvel
