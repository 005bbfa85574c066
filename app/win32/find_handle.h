#pragma once
#include <windows.h>

#include <utility>

namespace qorvel::win32 {

// The one owner of a folder search (FindFirstFileW): FindClose ends it,
// which CloseHandle must not. Cannot be copied.
class FindHandle {
 public:
  explicit FindHandle(HANDLE search) : search_(search) {}
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  ~FindHandle() {
    if (valid()) FindClose(search_);
  }

  HANDLE get() const { return search_; }
  bool valid() const { return search_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE search_;
};

}  // namespace qorvel::win32
