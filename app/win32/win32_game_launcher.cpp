#include "app/win32/win32_game_launcher.h"

#include <windows.h>

#include "app/win32/system_error_text.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"
#include "costumes/errors.h"
#include "costumes/working_folder.h"

namespace qorvel::win32 {
namespace {

// CreateProcessW takes a program's plain path up to MAX_PATH - 1 characters
// and refuses a \\?\ path of that length; only a longer path needs the
// prefix, and only a system that lifted the limit starts a program there.
std::wstring programPath(const std::string& path) {
  const std::wstring plain = toWide(path);
  return plain.size() < MAX_PATH ? plain : toWidePath(path);
}

// The system's reason with its insert filled with the program's name, as
// Windows' own boxes fill it: the texts of a refused start speak of the
// program ("Bad EXE format for %1.").
std::string reasonFor(DWORD code, const std::string& program) {
  std::string text = systemErrorText(code);
  for (auto insert = text.find("%1"); insert != std::string::npos; insert = text.find("%1", insert)) {
    text.replace(insert, 2, program);
  }
  return text;
}

}  // namespace

void Win32GameLauncher::startGame() {
  const std::string game = toolFolder_ + "matrix.exe";
  std::wstring commandLine = L"matrix.exe";  // CreateProcessW may write into it

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // The game loads its data relative to its working folder: it works in its
  // own folder, wherever the tool was started from (a launcher, a script or
  // a shortcut without "Start in" leave the tool in another one), a drive's
  // root included.
  const std::wstring workingFolder = toWide(workingFolderOf(toolFolder_));
  if (!CreateProcessW(programPath(game).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, workingFolder.c_str(), &startup, &process)) {
    const DWORD error = GetLastError();
    throw EGameStartError(game, error, reasonFor(error, "matrix.exe"));
  }
  // The tool does not wait for the game: the handles are only closed.
  UniqueHandle processHandle{process.hProcess};
  UniqueHandle threadHandle{process.hThread};
}

}  // namespace qorvel::win32
