#include "costumes/working_folder.h"

namespace qorvel {
namespace {

constexpr std::string_view LongUncPrefix = "\\\\?\\UNC\\";
constexpr std::string_view LongPathPrefix = "\\\\?\\";
constexpr std::string_view UncPrefix = "\\\\";

// "D:\"
bool isDriveRoot(std::string_view path) { return path.size() == 3 && path[1] == ':' && path[2] == '\\'; }

// "server\share\": two names, each ended by the path's only two backslashes.
bool isShareRoot(std::string_view path) {
  const auto afterServer = path.find('\\');
  return afterServer != 0 && afterServer != std::string_view::npos && afterServer + 2 < path.size() &&
         path.find('\\', afterServer + 1) == path.size() - 1;
}

bool isRoot(std::string_view folder) {
  if (folder.starts_with(LongUncPrefix)) return isShareRoot(folder.substr(LongUncPrefix.size()));
  if (folder.starts_with(LongPathPrefix)) return isDriveRoot(folder.substr(LongPathPrefix.size()));
  if (folder.starts_with(UncPrefix)) return isShareRoot(folder.substr(UncPrefix.size()));
  return isDriveRoot(folder);
}

}  // namespace

std::string workingFolderOf(std::string_view folder) {
  if (!folder.ends_with('\\') || isRoot(folder)) return std::string{folder};
  return std::string{folder.substr(0, folder.size() - 1)};
}

}  // namespace qorvel
