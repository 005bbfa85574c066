#include "costumes/read_only_files.h"

#include "costumes/held_file_retry.h"

namespace qorvel {

SystemError removeLeftover(FileSystem& files, const std::string& path) {
  const Attributes left = files.attributesOf(path);
  if (left == Attributes::None) return 0;
  // Nothing of ours is read-only: the flag came from elsewhere, and would
  // keep the name blocked for good.
  if (left == Attributes::ReadOnly) files.clearReadOnly(path);
  return files.removeFile(path);
}

SystemError renameOverUnlessReadOnly(FileSystem& files, const std::string& from, const std::string& to) {
  if (files.attributesOf(to) == Attributes::ReadOnly) return AccessDeniedCode;
  return files.renameOver(from, to);
}

}  // namespace qorvel
