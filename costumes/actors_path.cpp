/*
 * Cuts paths as plain text, without asking the disk; the actors path builds on the folder's.
 */
#include "costumes/actors_path.h"

namespace qorvel {

std::string folderOf(std::string_view filePath) {
  const auto lastBackslash = filePath.rfind('\\');
  // In "C:\Game\a.exe" the last backslash is at 7, so 8 characters stay.
  return std::string{filePath.substr(0, lastBackslash == std::string_view::npos ? 0 : lastBackslash + 1)};
}

std::string actorsPathOf(std::string_view executablePath) { return folderOf(executablePath) + "actors\\"; }

}  // namespace qorvel
