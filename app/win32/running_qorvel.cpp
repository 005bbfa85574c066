/*
 * Finds the window by elimination and then raises it. The folder's lock name and the title travel
 * in a Search through EnumWindows to lookAt, which answers TRUE to go on and FALSE at the first
 * match. The cheap tests of title, owner and class come before the process and its folder are
 * opened.
 */
#include "app/win32/running_qorvel.h"

#include <windows.h>

#include <optional>

#include "app/win32/game_folder_lock.h"
#include "app/win32/process_program.h"
#include "costumes/actors_path.h"

namespace qorvel::win32 {
namespace {

struct Search {
  std::wstring lockName;
  std::wstring title;
  HWND found = nullptr;
};

// Message boxes are dialogs of this class; they carry the title too.
constexpr wchar_t DialogClass[] = L"#32770";

// The folder of the program that made the window, up to its last backslash.
std::optional<std::string> programFolderOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // Without this, a window of this process could match.
  if (processId == GetCurrentProcessId()) return std::nullopt;
  const auto program = programPathOf(processId);
  if (!program) return std::nullopt;
  return folderOf(*program);
}

BOOL CALLBACK lookAt(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  wchar_t text[256];
  if (GetWindowTextW(window, text, 256) == 0 || search.title != text) return TRUE;
  // Room for 7 characters and the null: a longer class name is cut to 7 and cannot equal the 6 of
  // DialogClass.
  wchar_t windowClass[8];
  if (GetWindow(window, GW_OWNER) != nullptr || (GetClassNameW(window, windowClass, 8) != 0 &&
                                                 std::wstring_view{windowClass} == DialogClass)) {
    return TRUE;
  }
  const auto folder = programFolderOf(window);
  // An empty lock name, from a folder that cannot be opened, compares unequal.
  if (!folder || gameFolderLockName(*folder) != search.lockName) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

void bringRunningQorvelForward(const std::string& gameFolder, const std::wstring& title) {
  const auto lockName = gameFolderLockName(gameFolder);
  if (!lockName) return;
  Search search{*lockName, title};
  EnumWindows(lookAt, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return;
  if (IsIconic(search.found)) ShowWindowAsync(search.found, SW_RESTORE);
  // Answers the window itself when it has no popup open.
  SetForegroundWindow(GetLastActivePopup(search.found));
}

}  // namespace qorvel::win32
