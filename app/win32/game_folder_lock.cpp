#include "app/win32/game_folder_lock.h"

#include <windows.h>

#include <cstdint>

#include "app/win32/utf.h"

namespace qorvel::win32 {
namespace {

// A mutex name holds no backslash and is limited in length, so the folder
// is named by a hash of its path, in upper case as Windows compares names.
std::wstring mutexNameFor(const std::string& folder) {
  std::wstring path = toWide(folder);
  if (!path.empty()) CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t c : path) {
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  wchar_t name[64];
  wsprintfW(name, L"Local\\Qorvel-%08lx%08lx", static_cast<unsigned long>(hash >> 32),
            static_cast<unsigned long>(hash & 0xFFFFFFFFu));
  return name;
}

}  // namespace

GameFolderLock::GameFolderLock(const std::string& folder)
    : mutex_(CreateMutexW(nullptr, FALSE, mutexNameFor(folder).c_str())) {
  acquired_ = mutex_.valid() && GetLastError() != ERROR_ALREADY_EXISTS;
}

}  // namespace qorvel::win32
