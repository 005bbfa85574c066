// Times programs from their start to their first visible window, each
// started several times in turn, and prints the medians and their ratio:
//   startup_bench <program> <yardstick program>
// Each program is closed with WM_CLOSE once its window shows. The programs
// need a display (under Wine: an X server).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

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

double now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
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

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: startup_bench <program> <yardstick program>\n");
    return 2;
  }
  std::vector<double> program, yardstick;
  for (int round = 0; round < Rounds; ++round) {
    program.push_back(timeToWindow(argv[1]));
    yardstick.push_back(timeToWindow(argv[2]));
  }
  if (std::min(median(program), median(yardstick)) < 0) {
    std::fprintf(stderr, "a program showed no window\n");
    return 1;
  }
  std::printf("start-up to window shown, median of %d: %.3f s against %.3f s, ratio %.2fx\n",
              Rounds, median(program), median(yardstick), median(program) / median(yardstick));
  return 0;
}
