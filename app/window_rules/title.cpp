#include "app/window_rules/title.h"

#include <algorithm>

#include "costumes/actors_path.h"

namespace qorvel {
namespace {

// The length in bytes of the UTF-8 character that starts with this byte.
std::size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string applicationTitle(std::string_view executablePath, LowerCase lowerCase) {
  std::string_view name = executablePath.substr(folderOf(executablePath).size());
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  const std::size_t first = std::min(characterLength(static_cast<unsigned char>(name[0])), name.size());
  return std::string{name.substr(0, first)} + lowerCase(name.substr(first));
}

}  // namespace qorvel
