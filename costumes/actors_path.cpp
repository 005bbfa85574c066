#include "costumes/actors_path.h"

namespace qorvel {

std::string actorsPathOf(std::string_view executablePath) {
  const auto lastBackslash = executablePath.rfind('\\');
  // A running executable's full path always holds a backslash; without one
  // the folder is the current one, which is what an empty prefix means.
  const auto folderLength = lastBackslash == std::string_view::npos ? 0 : lastBackslash + 1;
  std::string path{executablePath.substr(0, folderLength)};
  path += "actors\\";
  return path;
}

}  // namespace qorvel
