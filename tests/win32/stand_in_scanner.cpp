// A stand-in for an on-access virus scanner, as Windows' own and most others
// behave: it opens each file that is written in the folder it watches (and
// in the folders inside it) the moment the file's writer lets go of it, for
// reading, letting others read and write along but not remove or rename it,
// reads it and holds it about 150 ms. A real scanner hooks the writer's
// close; this one is woken by the folder's change notifications, which the
// system queues while it is busy, so that on a loaded machine it is late
// but misses no file; then, on a thread of the file's own, it tries to open
// the file until the writer lets go. It writes the name of each file it
// holds to a log, a line each as the hold begins, and runs until killed:
//   stand_in_scanner <folder, without a trailing backslash> <log file>
#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr DWORD HoldFor = 150;  // milliseconds
constexpr DWORD WaitForWriterAtMost = 5000;
constexpr DWORD Changes = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

HANDLE log = nullptr;
// Guards the log and the files being held.
CRITICAL_SECTION shared;
// A file noticed again while its hold waits or lasts is held once: a writer
// changes a file many times before it lets go.
std::set<std::wstring> beingHeld;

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
  const std::string line = std::string(path.begin(), path.end()) + "\n";  // the tests' names are ASCII
  EnterCriticalSection(&shared);
  DWORD written = 0;
  WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  LeaveCriticalSection(&shared);
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
  const DWORD spent = GetTickCount() - start;
  if (spent < HoldFor) Sleep(HoldFor - spent);
  CloseHandle(file);
}

DWORD WINAPI holdOnItsThread(void* path) {
  const std::unique_ptr<std::wstring> owned{static_cast<std::wstring*>(path)};
  hold(*owned);
  EnterCriticalSection(&shared);
  beingHeld.erase(*owned);
  LeaveCriticalSection(&shared);
  return 0;
}

void holdUnlessHeld(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  EnterCriticalSection(&shared);
  const bool isNew = beingHeld.insert(path).second;
  LeaveCriticalSection(&shared);
  if (!isNew) return;
  HANDLE thread = CreateThread(nullptr, 0, holdOnItsThread, new std::wstring{path}, 0, nullptr);
  if (thread != nullptr) {
    CloseHandle(thread);
  } else {
    EnterCriticalSection(&shared);
    beingHeld.erase(path);
    LeaveCriticalSection(&shared);
  }
}

// Holds each file that the notifications name as added, written or renamed to.
void holdWhatChanged(const std::wstring& folder, const BYTE* notifications) {
  for (auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(notifications);;
       change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(reinterpret_cast<const BYTE*>(change) +
                                                                  change->NextEntryOffset)) {
    if (change->Action == FILE_ACTION_ADDED || change->Action == FILE_ACTION_MODIFIED ||
        change->Action == FILE_ACTION_RENAMED_NEW_NAME) {
      const std::wstring name{change->FileName, change->FileNameLength / sizeof(WCHAR)};
      holdUnlessHeld(folder + L"\\" + name);
    }
    if (change->NextEntryOffset == 0) return;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring folder = argv[1];
  InitializeCriticalSection(&shared);
  HANDLE watched =
      CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
  if (watched == INVALID_HANDLE_VALUE) return 1;
  OVERLAPPED overlapped{};
  overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // DWORD-aligned, as the notifications must be.
  static DWORD notifications[16 * 1024];
  const auto watch = [&] {
    return ReadDirectoryChangesW(watched, notifications, sizeof notifications, TRUE, Changes, nullptr, &overlapped,
                                 nullptr);
  };
  // The first request begins the watch; what changes after it is queued.
  if (!watch()) return 1;
  // Ready: the test starts its work once the log exists.
  log = CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  for (;;) {
    DWORD size = 0;
    if (!GetOverlappedResult(watched, &overlapped, &size, TRUE)) return 1;
    // Watched again before the holds begin, so that no change waits on them.
    const std::vector<DWORD> arrived(notifications, notifications + (size + sizeof(DWORD) - 1) / sizeof(DWORD));
    ResetEvent(overlapped.hEvent);
    if (!watch()) return 1;
    // None arrived when the queue overflowed; the test's check on what was
    // held tells if that ever matters.
    if (size > 0) holdWhatChanged(folder, reinterpret_cast<const BYTE*>(arrived.data()));
  }
}
