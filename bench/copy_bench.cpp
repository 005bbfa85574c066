// Times a run's 14 copies through the copy step, its message step wired to
// a real window's queue, against CopyFileW on the same files, and prints
// both and their ratio for a few file sizes.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/win32/file_system.h"
#include "app/win32/message_pump.h"
#include "app/win32/utf.h"
#include "costumes/copy_step.h"

namespace {

using qorvel::CopyStep;
using qorvel::MessageStep;

constexpr int CopiesPerRun = 14;

// For comparison: a drain of the queue before every block, as a naive
// message step would do.
class DrainEveryBlock final : public MessageStep {
 public:
  explicit DrainEveryBlock(qorvel::win32::MessagePump& pump) : pump_(pump) {}
  void handleWaitingMessages(When) override { pump_.handleWaitingMessages(When::Always); }

 private:
  qorvel::win32::MessagePump& pump_;
};

double seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER now() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter;
}

void writeSource(const std::wstring& path, std::size_t size) {
  std::vector<char> content(size);
  for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 31 + 7);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

double timeRun(CopyStep& copyfile, const std::string& source, const std::string& folder) {
  const LARGE_INTEGER start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    copyfile.SourceFile = source;
    copyfile.DestFile = folder + "copy" + std::to_string(i) + ".dcx";
    copyfile.RunCopy();
  }
  return seconds(start, now());
}

double timeCopyFileW(const std::wstring& source, const std::wstring& folder) {
  const LARGE_INTEGER start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    CopyFileW(source.c_str(), (folder + L"copy" + std::to_wstring(i) + L".dcx").c_str(), FALSE);
  }
  return seconds(start, now());
}

}  // namespace

int wmain() {
  // A window gives the thread the message queue that the copy step drains.
  HWND window = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring folder = std::wstring{temp} + L"qorvel-bench\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::string folderUtf8 = qorvel::win32::toUtf8(folder);

  qorvel::win32::Win32FileSystem files;
  qorvel::win32::MessagePump pump;
  DrainEveryBlock naive{pump};
  CopyStep copyfile{files, pump};
  CopyStep naiveCopy{files, naive};

  std::printf("%-8s %12s %12s %8s %16s\n", "size", "copy step", "CopyFileW", "ratio",
              "drain per block");
  for (const std::size_t mebibytes : {2u, 4u, 8u}) {
    const std::wstring source = folder + L"source.dcx";
    writeSource(source, mebibytes << 20);
    const std::string sourceUtf8 = qorvel::win32::toUtf8(source);
    timeRun(copyfile, sourceUtf8, folderUtf8);  // warm the cache
    const double step = timeRun(copyfile, sourceUtf8, folderUtf8);
    const double system = timeCopyFileW(source, folder);
    const double drained = timeRun(naiveCopy, sourceUtf8, folderUtf8);
    std::printf("14x%zuMiB %10.3f s %10.3f s %7.2fx %14.3f s\n", mebibytes, step, system,
                step / system, drained);
  }

  for (int i = 0; i < CopiesPerRun; ++i) {
    DeleteFileW((folder + L"copy" + std::to_wstring(i) + L".dcx").c_str());
  }
  DeleteFileW((folder + L"source.dcx").c_str());
  RemoveDirectoryW(folder.c_str());
  DestroyWindow(window);
  return 0;
}
