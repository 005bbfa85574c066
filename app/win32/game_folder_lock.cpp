#include "app/win32/game_folder_lock.h"

#include <windows.h>

#include "app/win32/system_error_text.h"
#include "app/win32/system_library.h"
#include "app/win32/utf.h"
#include "costumes/errors.h"
#include "costumes/sha256.h"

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

// A mutex name holds no backslash and at most MAX_PATH characters: the
// identity is written as hexadecimal digits, a path as its SHA-256.
std::wstring lockNameOf(const FolderIdentity& identity) {
  if (identity.fileIndex != 0) {
    wchar_t name[64];
    wsprintfW(name, L"Local\\Qorvel-%08lx-%08lx%08lx", identity.volumeSerial,
              static_cast<DWORD>(identity.fileIndex >> 32), static_cast<DWORD>(identity.fileIndex));
    return name;
  }
  std::wstring path = identity.normalizedPath;
  // Windows' file systems compare names without regard to case.
  CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  const std::string utf8 = toUtf8(path);
  Sha256 digest;
  digest.update(std::as_bytes(std::span{utf8.data(), utf8.size()}));
  return L"Local\\Qorvel-path-" + toWide(hexOf(digest.finish()));
}

// The path as the system resolves it (links, junctions, short names and
// letter case undone), where the system can say; else as far as the older
// calls go.
std::wstring normalizedPathOf(HANDLE folder, const std::string& path) {
  // Looked up, not imported: Windows XP lacks it.
  const auto getFinalPathName = functionOf<decltype(::GetFinalPathNameByHandleW)>(
      GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW");
  std::wstring resolved(MAX_PATH, L'\0');
  for (int attempt = 0; getFinalPathName != nullptr && attempt < 2; ++attempt) {
    const DWORD length = getFinalPathName(folder, resolved.data(), static_cast<DWORD>(resolved.size()), 0);
    if (length == 0) break;
    if (length < resolved.size()) return resolved.substr(0, length);
    resolved.resize(length);
  }
  const std::wstring full = toWidePath(path);
  const DWORD length = GetLongPathNameW(full.c_str(), resolved.data(), static_cast<DWORD>(resolved.size()));
  if (length == 0 || length >= resolved.size()) return full;
  return resolved.substr(0, length);
}

std::optional<std::wstring> gameFolderLockName(const std::string& folder) {
  // Backup semantics open a folder; reading its attributes needs no right
  // that a player lacks, and sharing everything disturbs nobody.
  const UniqueHandle handle{CreateFileW(toWidePath(folder).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (!handle.valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle.get(), &information)) return std::nullopt;
  FolderIdentity identity{information.dwVolumeSerialNumber,
                          ULONGLONG{information.nFileIndexHigh} << 32 | information.nFileIndexLow, {}};
  if (identity.fileIndex == 0) identity.normalizedPath = normalizedPathOf(handle.get(), folder);
  return lockNameOf(identity);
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
