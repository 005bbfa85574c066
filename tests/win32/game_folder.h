#pragma once
// Real folders and files for the Windows tests, made fresh for each test
// under the user's temporary folder and removed afterwards.

#include <windows.h>

#include <string>
#include <string_view>

#include "app/win32/unique_handle.h"

namespace qorvel::testing {

class TempFolder {
 public:
  // name becomes part of the folder's name, to try unusual characters.
  explicit TempFolder(std::string_view name = "qorvel");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Full path with its trailing backslash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A game folder: Qorvel.exe's place, and an actors folder holding the heroes'
// 14 costume files ("original <name>") and the 10 model files ("model <name>").
class GameFolder {
 public:
  explicit GameFolder(std::string_view name = "game");
  const std::string& path() const { return folder_.path(); }
  std::string actors() const { return path() + "actors\\"; }
  std::string tool() const { return path() + "Qorvel.exe"; }

 private:
  TempFolder folder_;
};

void makeFolder(const std::string& path);
void writeFile(const std::string& path, std::string_view content);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
void removeFile(const std::string& path);
void setReadOnly(const std::string& path);
// The names in a folder, sorted, without "." and "..".
std::string listFolder(const std::string& folder);

FILETIME lastWriteTime(const std::string& path);
// Sets the last-write time from a local time.
void setLastWriteLocal(const std::string& path, const SYSTEMTIME& local);
SYSTEMTIME lastWriteLocal(const std::string& path);

// Another program's handle, shared with nobody.
win32::UniqueHandle holdOpen(const std::string& path);

// The system's text for a code as error messages end with it.
std::string systemText(DWORD code);

}  // namespace qorvel::testing
