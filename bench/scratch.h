#pragma once
// What the copy benchmarks stand on: a thread with a message queue, and a
// folder of their own under the temporary folder.
#include <windows.h>

#include <string>

namespace qorvel::bench {

// A window gives the thread the message queue that the copy step drains.
class QueueWindow {
 public:
  QueueWindow()
      : window_{CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)} {}
  QueueWindow(const QueueWindow&) = delete;
  QueueWindow& operator=(const QueueWindow&) = delete;
  ~QueueWindow() { DestroyWindow(window_); }

 private:
  HWND window_;
};

// The folder's path under the temporary folder, with its final backslash.
inline std::wstring scratchFolder(const wchar_t* name) {
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  return std::wstring{temp} + name + L"\\";
}

// Removes the folder (a path with its final backslash) and all it holds.
inline void removeTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeTree(folder + name + L"\\");
      } else {
        DeleteFileW((folder + name).c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace qorvel::bench
