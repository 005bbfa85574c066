// Times how long a click waits while a run copies: a second thread posts a
// press and a release to a shown window every few milliseconds while the
// main thread makes a run's 14 copies of 64 MiB through the copy step, and
// the window's handler of the release notes the time since it was posted.
// Prints the median, the 95th percentile and the longest wait.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "app/win32/win32_file_system.h"
#include "app/win32/message_pump.h"
#include "app/win32/utf.h"
#include "bench/bench_clock.h"
#include "bench/scratch.h"
#include "costumes/copy_step.h"

namespace {

using qorvel::bench::now;

constexpr int CopiesPerRun = 14;
constexpr std::size_t FileSize = std::size_t{64} << 20;
constexpr int MaxClicks = 4096;
// Not a divisor of the message step's period, so that clicks fall at every
// point of it.
constexpr DWORD ClickSpacingMs = 7;

double postedAt[MaxClicks];
std::atomic<int> posted{0};
std::atomic<bool> copying{true};
std::vector<double> waits;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONUP) {
    // Messages arrive in the order they were posted: this is click number
    // waits.size().
    waits.push_back(now() - postedAt[waits.size()]);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI clickDuringTheRun(void* parameter) {
  const HWND window = static_cast<HWND>(parameter);
  Sleep(50);  // into the first copy
  while (copying && posted < MaxClicks) {
    postedAt[posted] = now();
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    ++posted;
    Sleep(ClickSpacingMs);
  }
  return 0;
}

void writeSource(const std::wstring& path) {
  std::vector<char> content(FileSize, 'm');
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
}

std::wstring copyName(const std::wstring& folder, int i) {
  return folder + L"copy" + std::to_wstring(i) + L".dcx";
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int wmain() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"LatencyBench";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"LatencyBench", L"latency", WS_POPUP, 0, 0, 200, 100, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);

  const std::wstring folder = qorvel::bench::scratchFolder(L"qorvel-latency");
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring source = folder + L"source.dcx";
  writeSource(source);

  waits.reserve(MaxClicks);
  qorvel::win32::Win32FileSystem files;
  qorvel::win32::MessagePump pump;
  qorvel::CopyStep copyStep{files, pump};
  HANDLE clicker = CreateThread(nullptr, 0, clickDuringTheRun, window, 0, nullptr);
  const double start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    copyStep.copy(qorvel::win32::toUtf8(source), qorvel::win32::toUtf8(copyName(folder, i)),
                  qorvel::CopyStep::Fallback::InPlace);
  }
  const double run = now() - start;
  copying = false;
  WaitForSingleObject(clicker, INFINITE);
  CloseHandle(clicker);
  const std::size_t handledDuringRun = waits.size();

  std::printf("build %s: %zu of %d clicks posted during a run of 14x64MiB (%.2f s) were handled in it\n",
              qorvel::bench::buildName(), handledDuringRun, posted.load(), run);
  if (handledDuringRun > 0) {
    std::printf("click to its handler: median %.1f ms, 95th percentile %.1f ms, longest %.1f ms "
                "(goal: at most 20 ms)\n",
                percentile(waits, 0.5) * 1000, percentile(waits, 0.95) * 1000,
                percentile(waits, 1.0) * 1000);
  }

  for (int i = 0; i < CopiesPerRun; ++i) DeleteFileW(copyName(folder, i).c_str());
  DeleteFileW(source.c_str());
  RemoveDirectoryW(folder.c_str());
  DestroyWindow(window);
  return handledDuringRun > 0 ? 0 : 1;
}
