// Times programs from their start to their first visible window, each
// started several times in turn, and prints the medians and their ratio:
//   startup_bench <program> <yardstick program> [<folder>...]
// The files in each folder given, and the folder, are removed before every
// start, so that each start is a first one. Each program is closed with
// WM_CLOSE once its window shows. The programs need a display (under Wine:
// an X server).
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
  if (search.found) PostMessageW(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return shown;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench <program> <yardstick program> [<folder>...]\n");
    return 2;
  }
  const auto clearFolders = [&] {
    for (int i = 3; i < argc; ++i) removeFolder(argv[i]);
  };
  std::vector<double> program, yardstick;
  for (int round = 0; round < Rounds; ++round) {
    clearFolders();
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
