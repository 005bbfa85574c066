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

}  // namespace qorvel
