/*
 * Carries UTF-8 paths into the wide Win32 file calls and turns their outcomes into error codes,
 * optionals and plain values. Opening goes through openFile, which gives the handle to a
 * ChunkedFile, while moves share moveFileWith, and size and time share fileDataOf. clearReadOnly
 * and createFolder report no failure, so a caller that depends on them has to find out by its next
 * call.
 */
#include "app/win32/win32_file_system.h"

#include <windows.h>

#include "app/win32/chunked_file.h"
#include "app/win32/dos_date_time.h"
#include "app/win32/find_handle.h"
#include "app/win32/system_error_text.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"

namespace qorvel::win32 {
namespace {

// share is what others may do with the file while it is open.
Opened openFile(const std::string& path, DWORD access, DWORD share, DWORD disposition, std::size_t chunkSize) {
  const std::wstring wide = toWidePath(path);
  UniqueHandle handle{CreateFileW(wide.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!handle.valid()) return {nullptr, GetLastError()};
  return {std::make_unique<ChunkedFile>(std::move(handle), chunkSize), 0};
}

// A mode of 0 shares nothing: while the file is open, another attempt to open it fails with a
// sharing violation.
DWORD shareModeOf(Sharing sharing) {
  return sharing == Sharing::ReadingAndWriting ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
}

// False for a folder and for what cannot be found.
bool fileDataOf(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
  return GetFileAttributesExW(toWidePath(path).c_str(), GetFileExInfoStandard, &data) &&
         !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

SystemError moveFileWith(const std::string& from, const std::string& to, DWORD flags) {
  return MoveFileExW(toWidePath(from).c_str(), toWidePath(to).c_str(), flags) ? SystemError{0}
                                                                              : SystemError{GetLastError()};
}

}  // namespace

// Other readers (a scanner, an indexer, the game reading a model) may read
// along: reading takes nothing from them.
Opened Win32FileSystem::openForReading(const std::string& path) {
  return openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, chunkSize_);
}

Opened Win32FileSystem::createFile(const std::string& path, Sharing sharing) {
  return openFile(path, GENERIC_READ | GENERIC_WRITE, shareModeOf(sharing), CREATE_ALWAYS, chunkSize_);
}

Opened Win32FileSystem::openForWriting(const std::string& path, Sharing sharing, Contents contents) {
  // Both dispositions fail when the file is missing, so this never creates one.
  const DWORD disposition = contents == Contents::Emptied ? TRUNCATE_EXISTING : OPEN_EXISTING;
  return openFile(path, GENERIC_WRITE, shareModeOf(sharing), disposition, chunkSize_);
}

SystemError Win32FileSystem::removeFile(const std::string& path) {
  return DeleteFileW(toWidePath(path).c_str()) ? SystemError{0} : SystemError{GetLastError()};
}

SystemError Win32FileSystem::renameOver(const std::string& from, const std::string& to) {
  return moveFileWith(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

Attributes Win32FileSystem::attributesOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(toWidePath(path).c_str());
  // The failure value has all bits set and would pass for a folder below, so it is ruled out
  // first.
  if (attributes == INVALID_FILE_ATTRIBUTES) return Attributes::None;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Attributes::Folder;
  return attributes & FILE_ATTRIBUTE_READONLY ? Attributes::ReadOnly : Attributes::Normal;
}

void Win32FileSystem::clearReadOnly(const std::string& path) {
  const std::wstring wide = toWidePath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    // Only the one bit goes: 0x21 (read-only, archive) becomes 0x20.
    SetFileAttributesW(wide.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
  }
}

bool Win32FileSystem::fileExists(const std::string& path) {
  const Attributes attributes = attributesOf(path);
  return attributes == Attributes::Normal || attributes == Attributes::ReadOnly;
}

std::optional<std::uint64_t> Win32FileSystem::fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!fileDataOf(path, data)) return std::nullopt;
  // The high half is widened before the shift, since a DWORD cannot be shifted by 32: high 1 and
  // low 5 give 4294967301.
  return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

std::optional<DosDateTime> Win32FileSystem::lastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!fileDataOf(path, data)) return std::nullopt;
  return dosDateTimeOf(data.ftLastWriteTime);
}

SystemError Win32FileSystem::moveFile(const std::string& from, const std::string& to) {
  // Without the replace flag an existing target makes the move fail, unlike in renameOver.
  return moveFileWith(from, to, MOVEFILE_WRITE_THROUGH);
}

std::vector<std::string> Win32FileSystem::filesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const FindHandle search{FindFirstFileW((toWidePath(folder) + L"*").c_str(), &found)};
  if (!search.valid()) return names;
  // The opening call has already filled in the first entry, so it is handled before the next is
  // asked for. "." and ".." drop out as folders.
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
  // Makes the last folder of the path only; its parent must exist. A folder that is already there
  // changes nothing.
  CreateDirectoryW(toWidePath(path).c_str(), nullptr);
}

std::string Win32FileSystem::fullPathName(const std::string& path) {
  // The path may still be relative, and the prefix that toWidePath adds fits only a full one.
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
    // When the buffer is too small, the length returned counts the closing null: a path of 300
    // characters answers 301, and the next pass answers 300, which fits.
    full.resize(length);
  }
}

std::string Win32FileSystem::systemErrorText(SystemError code) {
  // Without the qualifier the name would find this method and call itself.
  return win32::systemErrorText(code);
}

}  // namespace qorvel::win32
