#pragma once
// Real folders and files for the Windows tests, made fresh for each test
// under the user's temporary folder and removed afterwards.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/win32/unique_handle.h"

namespace qorvel::testing {

class TempFolder {
 public:
  // name becomes part of the folder's name, to try unusual characters.
  explicit TempFolder(std::string_view name = "qorvel");
  // A fresh folder inside parent (a full path with its trailing backslash).
  TempFolder(const std::string& parent, std::string_view name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Full path with its trailing backslash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What a game folder's costume or model file holds at first: "original
// <name>" or "model <name>", padded with filler to at least padTo bytes.
std::string originalContent(std::string_view costume, std::size_t padTo = 0);
std::string modelContent(std::string_view model, std::size_t padTo = 0);

// A game folder: Qorvel.exe's place, and an actors folder holding the heroes'
// 14 costume files and the 10 model files.
class GameFolder {
 public:
  explicit GameFolder(std::string_view name = "game", std::size_t padTo = 0);
  // In a folder made elsewhere, such as one on a small disk.
  GameFolder(const TempFolder& parent, std::string_view name, std::size_t padTo = 0);
  const std::string& path() const { return path_; }
  std::string actors() const { return path() + "actors\\"; }
  std::string tool() const { return path() + "Qorvel.exe"; }

 private:
  void fill(std::size_t padTo);
  std::unique_ptr<TempFolder> own_;
  std::string path_;
};

// The costume holds the model's bytes with the model's time, as Qorvel
// dresses a hero.
void wearModel(const std::string& costume, const std::string& model);

void makeFolder(const std::string& path);
void writeFile(const std::string& path, std::string_view content);
std::string readFile(const std::string& path);
// The SHA-256 of a file's bytes, read in pieces, however large it is; none
// where it cannot be opened for reading (a program holds it, sharing
// nothing).
std::optional<std::string> digestOfFile(const std::string& path);
// As readFile, while another program still writes the file, such as a log.
std::string readFileBeingWritten(const std::string& path);
bool fileExists(const std::string& path);
void removeFile(const std::string& path);
void setReadOnly(const std::string& path);
// The names in a folder, sorted, without "." and "..".
std::string listFolder(const std::string& folder);
// The full paths of the files in a folder and in every folder inside it.
std::vector<std::string> filesUnder(const std::string& folder);

FILETIME lastWriteTime(const std::string& path);
// Sets the last-write time from a local time.
void setLastWriteLocal(const std::string& path, const SYSTEMTIME& local);
SYSTEMTIME lastWriteLocal(const std::string& path);

// The Windows path, with its trailing backslash, of a Unix folder that the
// test command names in the environment variable; empty where it is unset.
std::string preparedFolder(const char* variable);

// Another program's handle, shared with nobody.
win32::UniqueHandle holdOpen(const std::string& path);

}  // namespace qorvel::testing
