// Times programs from their start to their first visible window, each
// started several times in turn, and prints the medians and their ratio:
//   startup_bench [--stray-names <record>] <program> <yardstick program> [<folder>...]
// The files in each folder given, and the folder, are removed before every
// start, so that each start is a first one. With --stray-names, 20,000
// lines of names that are no costume's are appended to the record before
// every start of the program (not of the yardstick). Each program is
// closed with WM_CLOSE once its window shows, and so is every window it
// shows after that (a box before the main window). The programs need a
// display (under Wine: an X server).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_clock.h"

namespace {

using qorvel::bench::median;
using qorvel::bench::now;

constexpr int Rounds = 15;

struct Search {
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK findVisibleWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

void removeFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// Seconds from CreateProcessW to the first visible window, or -1.
double timeToWindow(const std::wstring& program) {
  const std::wstring folder = program.substr(0, program.rfind(L'\\') + 1);
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = now();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    return -1;
  }
  Search search{process.dwProcessId};
  double shown = -1;
  while (now() - start < 30) {
    EnumWindows(findVisibleWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      shown = now() - start;
      break;
    }
    Sleep(1);
  }
  while (search.found && now() - start < 60) {
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
    search.found = nullptr;
    EnumWindows(findVisibleWindow, reinterpret_cast<LPARAM>(&search));
  }
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return shown;
}

std::string readFile(const std::wstring& path) {
  std::string content;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) content.append(buffer, read);
  CloseHandle(file);
  return content;
}

void writeFile(const std::wstring& path, const std::string& content) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring strayRecord;
  if (argc > 2 && std::wstring{argv[1]} == L"--stray-names") {
    strayRecord = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench [--stray-names <record>] <program> <yardstick program> [<folder>...]\n");
    return 2;
  }
  const auto clearFolders = [&] {
    for (int i = 3; i < argc; ++i) removeFolder(argv[i]);
  };
  std::string withStrays;
  if (!strayRecord.empty()) {
    withStrays = readFile(strayRecord);
    for (int i = 0; i < 20'000; ++i) withStrays += std::string(64, '0') + "  stray" + std::to_string(i) + ".dcx\n";
  }
  std::vector<double> program, yardstick;
  for (int round = 0; round < Rounds; ++round) {
    clearFolders();
    if (!strayRecord.empty()) writeFile(strayRecord, withStrays);
    program.push_back(timeToWindow(argv[1]));
    clearFolders();
    yardstick.push_back(timeToWindow(argv[2]));
  }
  clearFolders();
  if (std::min(median(program), median(yardstick)) < 0) {
    std::fprintf(stderr, "a program showed no window\n");
    return 1;
  }
  std::printf("start-up to window shown, median of %d: %.3f s against %.3f s, ratio %.2fx\n",
              Rounds, median(program), median(yardstick), median(program) / median(yardstick));
  return 0;
}
