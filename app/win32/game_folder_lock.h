#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "app/win32/unique_handle.h"

namespace qorvel::win32 {

// One Qorvel at a time per game folder: two started at once would back up
// and copy the same files over each other. Held until destroyed, or until
// the process ends, however it ends.
// What tells one folder from another on this machine: its volume's serial
// number and its file index there, whatever path led to it. A file system
// that reports index 0 (some network shares and other file systems) tells
// nothing so; the folder's path as the system normalises it does.
struct FolderIdentity {
  DWORD volumeSerial = 0;
  ULONGLONG fileIndex = 0;
  std::wstring normalizedPath;  // only looked at where fileIndex is 0
};
// The name of the lock of the folder with this identity.
std::wstring lockNameOf(const FolderIdentity& identity);

// The name of the lock of the game folder at this full path, the same for
// every path that leads to that folder; none when the folder cannot be
// opened, with the system's error code left in GetLastError.
std::optional<std::wstring> gameFolderLockName(const std::string& folder);

class GameFolderLock {
 public:
  // Takes the lock of the game folder at this full path. The folder itself
  // is locked, not the text of its path: letter case, short names, links,
  // junctions and other drive letters for the same folder all meet the same
  // lock. Answers nothing, holding nothing, when another Qorvel has it;
  // raises qorvel::Error naming the folder when no lock can be made.
  static std::optional<GameFolderLock> claim(const std::string& folder);

 private:
  explicit GameFolderLock(UniqueHandle mutex) : mutex_(std::move(mutex)) {}

  UniqueHandle mutex_;
};

}  // namespace qorvel::win32
