#include "app/win32/win32_file_system.h"

#include <windows.h>

#include "app/win32/chunked_file.h"
#include "app/win32/dos_date_time.h"
#include "app/win32/find_handle.h"
#include "app/win32/system_error_text.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"
#include "costumes/player_texts.h"

namespace qorvel::win32 {
namespace {

// share is what others may do with the file while it is open.
Opened openFile(const std::string& path, DWORD access, DWORD share, DWORD disposition, std::size_t chunkSize) {
  const std::wstring wide = toWidePath(path);
  UniqueHandle handle{CreateFileW(wide.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!handle.valid()) return {nullptr, GetLastError()};
  return {std::make_unique<ChunkedFile>(std::move(handle), chunkSize), 0};
}

}  // namespace

// Other readers (a scanner, an indexer, the game reading a model) may read
// along: reading takes nothing from them.
Opened Win32FileSystem::openToCopyFrom(const std::string& path) {
  return openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, chunkSize_);
}

Opened Win32FileSystem::createToCopyInto(const std::string& path) {
  return openFile(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, chunkSize_);
}

// Shared with nobody: a game that holds the costume makes this fail, which
// is how a running game is told.
Opened Win32FileSystem::claimToReplace(const std::string& path) {
  return openFile(path, GENERIC_WRITE, 0, OPEN_EXISTING, chunkSize_);
}

// Readers that let others write along (what a rename over the file could
// not get past) may go on reading.
Opened Win32FileSystem::openToOverwrite(const std::string& path) {
  return openFile(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, TRUNCATE_EXISTING, chunkSize_);
}

SystemError Win32FileSystem::removeFile(const std::string& path) {
  return DeleteFileW(toWidePath(path).c_str()) ? SystemError{0} : SystemError{GetLastError()};
}

SystemError Win32FileSystem::removeLeftover(const std::string& path) {
  const std::wstring wide = toWidePath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  // Nothing of ours is read-only: the flag came from elsewhere, and would
  // keep the name blocked for good.
  if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    SetFileAttributesW(wide.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
  }
  return DeleteFileW(wide.c_str()) ? SystemError{0} : SystemError{GetLastError()};
}

SystemError Win32FileSystem::replaceFile(const std::string& from, const std::string& to) {
  const std::wstring target = toWidePath(to);
  // Windows refuses to replace a read-only file; Wine would replace it.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return ERROR_ACCESS_DENIED;
  }
  const std::wstring source = toWidePath(from);
  return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? SystemError{0}
             : SystemError{GetLastError()};
}

bool Win32FileSystem::fileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(toWidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint64_t> Win32FileSystem::fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(toWidePath(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

std::optional<DosDateTime> Win32FileSystem::lastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(toWidePath(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return dosDateTimeOf(data.ftLastWriteTime);
}

SystemError Win32FileSystem::moveFile(const std::string& from, const std::string& to) {
  return MoveFileExW(toWidePath(from).c_str(), toWidePath(to).c_str(), MOVEFILE_WRITE_THROUGH)
             ? SystemError{0}
             : SystemError{GetLastError()};
}

std::vector<std::string> Win32FileSystem::filesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const FindHandle search{FindFirstFileW((toWidePath(folder) + L"*").c_str(), &found)};
  if (!search.valid()) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(toUtf8(found.cFileName));
  } while (FindNextFileW(search.get(), &found));
  return names;
}

DosDateTime Win32FileSystem::timeNow() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return dosDateTimeOf(now).value_or(DosDateTime{});
}

void Win32FileSystem::createFolder(const std::string& path) {
  CreateDirectoryW(toWidePath(path).c_str(), nullptr);
}

SystemError Win32FileSystem::writeMarker(const std::string& path) {
  UniqueHandle handle{CreateFileW(toWidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!handle.valid()) return GetLastError();
  const char zero = 0;
  DWORD written = 0;
  if (!WriteFile(handle.get(), &zero, 1, &written, nullptr)) return GetLastError();
  if (written != 1) return texts::ShortWriteCode;
  return handle.close();
}

std::string Win32FileSystem::fullPathName(const std::string& path) {
  const std::wstring wide = toWide(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    if (length < full.size()) {
      full.resize(length);
      return toUtf8(full);
    }
    full.resize(length);
  }
}

std::string Win32FileSystem::systemErrorText(SystemError code) {
  return win32::systemErrorText(code);
}

}  // namespace qorvel::win32
