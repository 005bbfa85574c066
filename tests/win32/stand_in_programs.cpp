#include "tests/win32/stand_in_programs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "app/win32/module_path.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"
#include "tests/win32/game_folder.h"

namespace qorvel::testing {
namespace {

// What the file holds so far, "" while there is none: the game may be
// writing it still, so it is read sharing the writer's access.
std::string contentSoFar(const std::string& path) {
  const win32::UniqueHandle file{CreateFileW(win32::toWidePath(path).c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!file.valid()) return "";
  std::string content(GetFileSize(file.get(), nullptr), '\0');
  DWORD read = 0;
  ReadFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
  content.resize(read);
  return content;
}

// The game is started without waiting for it; here it writes within half a
// second.
constexpr int GameWritesWithinMs = 10000;

}  // namespace

std::string besideThisTest(const char* name) {
  const std::string self = win32::executablePath();
  return self.substr(0, self.rfind('\\') + 1) + name;
}

void copyStandInGame(const std::string& folder) {
  writeFile(folder + "matrix.exe", readFile(besideThisTest("matrix.exe")));
}

std::string gameRecord(const std::string& folder) {
  const std::string record = folder + "game-started.txt";
  for (int waited = 0; waited < GameWritesWithinMs; waited += 50) {
    const std::string content = contentSoFar(record);
    if (content.ends_with('\n')) return content;
    Sleep(50);
  }
  ADD_FAILURE() << "the game wrote no line to " << record << " within " << GameWritesWithinMs << " ms";
  return "";
}

}  // namespace qorvel::testing
