#include "app/win32/game_folder_lock.h"

#include <windows.h>

#include "app/win32/file_system.h"
#include "app/win32/utf.h"
#include "costumes/errors.h"

namespace qorvel::win32 {
namespace {

EGameFolderLockError lockFailure(const std::string& folder, DWORD code) {
  return EGameFolderLockError(folder, systemErrorText(code));
}

std::wstring mutexNameFor(const std::string& folder) {
  const auto name = gameFolderLockName(folder);
  if (!name) throw lockFailure(folder, GetLastError());
  return *name;
}

}  // namespace

// The folder's identity on this machine: its volume's serial number and its
// file index there, whatever path led to it. A mutex name holds no
// backslash, so the identity is written as hexadecimal digits.
std::optional<std::wstring> gameFolderLockName(const std::string& folder) {
  // Backup semantics open a folder; reading its attributes needs no right
  // that a player lacks, and sharing everything disturbs nobody.
  const UniqueHandle handle{CreateFileW(toWidePath(folder).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (!handle.valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION identity{};
  if (!GetFileInformationByHandle(handle.get(), &identity)) return std::nullopt;
  wchar_t name[64];
  wsprintfW(name, L"Local\\Qorvel-%08lx-%08lx%08lx", identity.dwVolumeSerialNumber,
            identity.nFileIndexHigh, identity.nFileIndexLow);
  return name;
}

std::optional<GameFolderLock> GameFolderLock::claim(const std::string& folder) {
  UniqueHandle mutex{CreateMutexW(nullptr, FALSE, mutexNameFor(folder).c_str())};
  if (!mutex.valid()) throw lockFailure(folder, GetLastError());
  // A refused start lets go of its handle at once: the mutex lives as long
  // as any handle to it, and the refused start's box may stay open long
  // after the Qorvel that holds the folder has ended.
  if (GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;
  return GameFolderLock{std::move(mutex)};
}

}  // namespace qorvel::win32
