#pragma once
#include <string>

#include "app/win32/unique_handle.h"

namespace qorvel::win32 {

// One Qorvel at a time per game folder: two started at once would back up
// and copy the same files over each other. Held until destroyed, or until
// the process ends, however it ends.
class GameFolderLock {
 public:
  // folder is the game folder's full path; any letter case names the same.
  explicit GameFolderLock(const std::string& folder);
  // False when another Qorvel holds this game folder.
  bool acquired() const { return acquired_; }

 private:
  UniqueHandle mutex_;
  bool acquired_ = false;
};

}  // namespace qorvel::win32
