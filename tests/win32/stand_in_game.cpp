// Stands in for the game's matrix.exe in tests: records that it started, with
// its command line and current folder, one line per start, in
// "game-started.txt" beside itself, then ends; started with "--stay" last on
// its command line, it stays for a minute after writing, so that a test can
// look at a running process (and end it sooner).
#include <windows.h>

#include <string>
#include <string_view>

int wmain() {
  wchar_t self[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
  std::wstring record{self, length};
  record.resize(record.rfind(L'\\') + 1);
  record += L"game-started.txt";
  // The game may lie where only a \\?\ path reaches a file beside it.
  if (record.size() >= MAX_PATH) record = L"\\\\?\\" + record;

  wchar_t folder[MAX_PATH * 4];
  GetCurrentDirectoryW(MAX_PATH * 4, folder);
  const std::wstring line = std::wstring{GetCommandLineW()} + L"|" + folder + L"\n";

  const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(), size,
                      nullptr, nullptr);

  HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  CloseHandle(file);
  if (std::wstring_view{GetCommandLineW()}.ends_with(L" --stay")) Sleep(60000);
  return 0;
}
