#include "app/win32/game_launcher.h"

#include <windows.h>

#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"

namespace qorvel::win32 {

void Win32GameLauncher::startGame() {
  const std::string game = toolFolder_ + "matrix.exe";
  std::wstring commandLine = L"matrix.exe";  // CreateProcessW may write into it

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // No working folder: the game starts in the tool's current folder. A game
  // that cannot be started is not reported.
  if (CreateProcessW(toWidePath(game).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                     nullptr, nullptr, &startup, &process)) {
    // The tool does not wait for the game: the handles are only closed.
    UniqueHandle processHandle{process.hProcess};
    UniqueHandle threadHandle{process.hThread};
  }
}

}  // namespace qorvel::win32
