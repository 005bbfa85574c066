#include "tests/win32/game_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "app/win32/find_handle.h"
#include "app/win32/win32_file_system.h"
#include "app/win32/utf.h"
#include "costumes/catalogue.h"
#include "costumes/errors.h"
#include "costumes/sha256.h"

namespace qorvel::testing {
namespace {

using win32::toUtf8;
using win32::toWidePath;
using win32::UniqueHandle;

void removeTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeTree(path + L"\\");
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

UniqueHandle openForTest(const std::string& path, DWORD access, DWORD disposition, DWORD share = 0) {
  UniqueHandle handle{CreateFileW(toWidePath(path).c_str(), access, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!handle.valid()) {
    throw std::runtime_error("test cannot open " + path + ": " + std::to_string(GetLastError()));
  }
  return handle;
}

std::string readAll(const UniqueHandle& file) {
  std::string content(GetFileSize(file.get(), nullptr), '\0');
  DWORD read = 0;
  ReadFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
  content.resize(read);
  return content;
}

std::string temporaryFolder() {
  wchar_t temp[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  return toUtf8({temp, length});
}

std::string padded(std::string content, std::size_t padTo) {
  for (std::size_t i = content.size(); i < padTo; ++i) content += static_cast<char>('a' + i % 26);
  return content;
}

}  // namespace

std::string originalContent(std::string_view costume, std::size_t padTo) {
  return padded("original " + std::string{costume}, padTo);
}

std::string modelContent(std::string_view model, std::size_t padTo) {
  return padded("model " + std::string{model}, padTo);
}

TempFolder::TempFolder(std::string_view name) : TempFolder(temporaryFolder(), name) {}

TempFolder::TempFolder(const std::string& parent, std::string_view name) {
  // A test killed earlier may have left a folder under the name that a new
  // process of the same id would choose: the next number is taken then.
  static std::atomic<int> counter = 0;
  for (int tries = 0; tries < 1000; ++tries) {
    path_ = parent + std::string{name} + "-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(counter++) + "\\";
    if (CreateDirectoryW(toWidePath(path_).c_str(), nullptr)) return;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("test cannot make a folder in " + parent);
}

TempFolder::~TempFolder() { removeTree(toWidePath(path_)); }

GameFolder::GameFolder(std::string_view name, std::size_t padTo)
    : own_(std::make_unique<TempFolder>(name)), path_(own_->path()) {
  fill(padTo);
}

GameFolder::GameFolder(const TempFolder& parent, std::string_view name, std::size_t padTo)
    : path_(parent.path() + std::string{name} + "\\") {
  makeFolder(path_);
  fill(padTo);
}

void GameFolder::fill(std::size_t padTo) {
  makeFolder(actors());
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      writeFile(actors() + std::string{hero.costume(i)}, originalContent(hero.costume(i), padTo));
    }
  }
  for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
    writeFile(actors() + std::string{ModelFiles[k]}, modelContent(ModelFiles[k], padTo));
  }
}

void makeFolder(const std::string& path) {
  if (!CreateDirectoryW(toWidePath(path).c_str(), nullptr)) {
    throw std::runtime_error("test cannot make folder " + path);
  }
}

void writeFile(const std::string& path, std::string_view content) {
  UniqueHandle file = openForTest(path, GENERIC_WRITE, CREATE_ALWAYS);
  DWORD written = 0;
  WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
}

std::string readFile(const std::string& path) { return readAll(openForTest(path, GENERIC_READ, OPEN_EXISTING)); }

std::optional<std::string> digestOfFile(const std::string& path) {
  const UniqueHandle file{CreateFileW(toWidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!file.valid()) return std::nullopt;
  Sha256 digest;
  std::vector<std::byte> buffer(64 * 1024);
  DWORD read = 0;
  while (ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) && read > 0) {
    digest.update(std::span{buffer}.first(read));
  }
  return hexOf(digest.finish());
}

std::string readFileBeingWritten(const std::string& path) {
  return readAll(openForTest(path, GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ | FILE_SHARE_WRITE));
}

bool fileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(toWidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void removeFile(const std::string& path) { DeleteFileW(toWidePath(path).c_str()); }

void wearModel(const std::string& costume, const std::string& model) {
  // CopyFileW gives the copy its source's last-write time, as Qorvel does.
  CopyFileW(toWidePath(model).c_str(), toWidePath(costume).c_str(), FALSE);
}

void setReadOnly(const std::string& path) {
  SetFileAttributesW(toWidePath(path).c_str(), FILE_ATTRIBUTE_READONLY);
}

std::string listFolder(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((toWidePath(folder) + L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(toUtf8(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  std::sort(names.begin(), names.end());
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "" : " ") + name;
  return list;
}

std::vector<std::string> filesUnder(const std::string& folder) {
  std::vector<std::string> paths;
  WIN32_FIND_DATAW found;
  const win32::FindHandle search{FindFirstFileW((toWidePath(folder) + L"*").c_str(), &found)};
  if (!search.valid()) return paths;
  do {
    const std::string name = toUtf8(found.cFileName);
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      const auto inside = filesUnder(folder + name + "\\");
      paths.insert(paths.end(), inside.begin(), inside.end());
    } else {
      paths.push_back(folder + name);
    }
  } while (FindNextFileW(search.get(), &found));
  return paths;
}

FILETIME lastWriteTime(const std::string& path) {
  UniqueHandle file = openForTest(path, GENERIC_READ, OPEN_EXISTING);
  FILETIME written{};
  GetFileTime(file.get(), nullptr, nullptr, &written);
  return written;
}

void setLastWriteLocal(const std::string& path, const SYSTEMTIME& local) {
  FILETIME localTime{}, written{};
  SystemTimeToFileTime(&local, &localTime);
  LocalFileTimeToFileTime(&localTime, &written);
  UniqueHandle file = openForTest(path, GENERIC_WRITE, OPEN_EXISTING);
  SetFileTime(file.get(), nullptr, nullptr, &written);
}

SYSTEMTIME lastWriteLocal(const std::string& path) {
  const FILETIME written = lastWriteTime(path);
  FILETIME local{};
  SYSTEMTIME time{};
  FileTimeToLocalFileTime(&written, &local);
  FileTimeToSystemTime(&local, &time);
  return time;
}

UniqueHandle holdOpen(const std::string& path) {
  return openForTest(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
}

std::string preparedFolder(const char* variable) {
  const char* folder = std::getenv(variable);
  if (!folder) return {};
  std::string path = std::string{"Z:"} + folder + "\\";
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path;
}

}  // namespace qorvel::testing
