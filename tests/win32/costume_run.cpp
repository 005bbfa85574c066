// A start of the tool without its window, for tests that kill it midway:
//   costume_run <tool path> <ghost item> <niobe item> <pause at step>
// backs up as a start does, then (unless the items are "none") makes a run.
// At the given message step it writes "paused.txt" beside the tool path and
// waits to be killed.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/win32/win32_file_system.h"
#include "app/win32/win32_game_launcher.h"
#include "app/win32/utf.h"
#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/test_window.h"

namespace qorvel {
namespace {

class PausingStep final : public MessageStep {
 public:
  PausingStep(std::string signal, long pauseAt) : signal_(std::move(signal)), pauseAt_(pauseAt) {}
  void handleWaitingMessages(When) override {
    if (++steps_ != pauseAt_) return;
    HANDLE file = CreateFileW(win32::toWidePath(signal_).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    Sleep(INFINITE);
  }
  void pause(std::uint32_t milliseconds) override { Sleep(milliseconds); }

 private:
  std::string signal_;
  long pauseAt_;
  long steps_ = 0;
};

}  // namespace
}  // namespace qorvel

int wmain(int argc, wchar_t** argv) {
  using namespace qorvel;
  if (argc != 5) return 2;
  const std::string tool = win32::toUtf8(argv[1]);
  const std::string folder = tool.substr(0, tool.rfind('\\') + 1);
  const std::wstring ghost = argv[2];
  win32::Win32FileSystem files;
  PausingStep step{folder + "paused.txt", std::wcstol(argv[4], nullptr, 10)};
  win32::Win32GameLauncher launcher{folder};
  CostumeManager manager{files, step, launcher};
  try {
    manager.backUpOriginals(tool);
    if (ghost != L"none") {
      testing::TestWindow lists{static_cast<int>(std::wcstol(argv[2], nullptr, 10)),
                                static_cast<int>(std::wcstol(argv[3], nullptr, 10))};
      // No window here: a box goes to the output instead.
      lists.onShown = [](const testing::TestWindow::Shown& shown) {
        if (shown.what == testing::TestWindow::Shown::What::ErrorBox) std::fputs(shown.text.c_str(), stderr);
        if (shown.what == testing::TestWindow::Shown::What::ReportBox) std::printf("%s\n", shown.text.c_str());
      };
      manager.okAndPlay(lists);
    }
  } catch (const Error& error) {
    std::printf("%s\n", error.what());
    return 1;
  }
  return 0;
}
