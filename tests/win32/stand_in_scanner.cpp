// A stand-in for an on-access virus scanner, as Windows' own and most others
// behave: it opens each file that is written in the folder it watches (and
// in the folders inside it) the moment the file's writer lets go of it, for
// reading, letting others read and write along but not remove or rename it,
// reads it and holds it about 150 ms. A real scanner hooks the writer's
// close; this one looks for new and changed files every millisecond and
// then, on a thread of the file's own, tries to open it until the writer
// lets go. It writes the name of
// each file it held, a line each, to a log, and runs until killed:
//   stand_in_scanner <folder, without a trailing backslash> <log file>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr DWORD HoldFor = 150;  // milliseconds
constexpr DWORD WaitForWriterAtMost = 5000;

using Seen = std::map<std::wstring, std::pair<ULONGLONG, ULONGLONG>>;  // path: size, last write

HANDLE log = nullptr;
CRITICAL_SECTION logging;

void hold(const std::wstring& path) {
  HANDLE file = INVALID_HANDLE_VALUE;
  for (const DWORD start = GetTickCount(); GetTickCount() - start < WaitForWriterAtMost;) {
    file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) break;
    const DWORD error = GetLastError();
    // Gone already (renamed or removed): nothing to scan.
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) return;
    Sleep(0);
  }
  if (file == INVALID_HANDLE_VALUE) return;
  const DWORD start = GetTickCount();
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
  const DWORD spent = GetTickCount() - start;
  if (spent < HoldFor) Sleep(HoldFor - spent);
  CloseHandle(file);
  const std::string line = std::string(path.begin(), path.end()) + "\n";  // the tests' names are ASCII
  EnterCriticalSection(&logging);
  DWORD written = 0;
  WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  LeaveCriticalSection(&logging);
}

DWORD WINAPI holdOnItsThread(void* path) {
  const std::unique_ptr<std::wstring> owned{static_cast<std::wstring*>(path)};
  hold(*owned);
  return 0;
}

// Holds each file of the folder and of the folders in it that is new or
// changed since it was last seen; or only notes them.
void scanFolder(const std::wstring& folder, Seen& seen, bool holdChanges) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + L"\\" + name;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      scanFolder(path, seen, holdChanges);
      continue;
    }
    const std::pair<ULONGLONG, ULONGLONG> state{
        ULONGLONG{found.nFileSizeHigh} << 32 | found.nFileSizeLow,
        ULONGLONG{found.ftLastWriteTime.dwHighDateTime} << 32 | found.ftLastWriteTime.dwLowDateTime};
    const auto known = seen.find(path);
    if (known != seen.end() && known->second == state) continue;
    seen[path] = state;
    if (!holdChanges) continue;
    HANDLE thread = CreateThread(nullptr, 0, holdOnItsThread, new std::wstring{path}, 0, nullptr);
    if (thread != nullptr) CloseHandle(thread);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring folder = argv[1];
  Seen seen;
  // What is there before the watch begins is not new.
  scanFolder(folder, seen, false);
  InitializeCriticalSection(&logging);
  // Ready: the test starts its work once the log exists.
  log = CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  for (;;) {
    scanFolder(folder, seen, true);
    Sleep(1);
  }
}
