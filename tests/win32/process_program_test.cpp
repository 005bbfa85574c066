#include "app/win32/process_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"
#include "tests/win32/game_folder.h"
#include "tests/win32/stand_in_programs.h"

namespace qorvel::testing {
namespace {

// The stand-in game from the folder, running until the test ends it.
class RunningGame {
 public:
  explicit RunningGame(const std::string& folder) {
    std::wstring commandLine = L"matrix.exe --stay";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(win32::toWide(folder + "matrix.exe").c_str(), commandLine.data(), nullptr,
                        nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
      ADD_FAILURE() << "the stand-in game did not start: " << GetLastError();
      return;
    }
    process_.reset(started.hProcess);
    win32::UniqueHandle thread{started.hThread};
    id_ = started.dwProcessId;
    // Its line is written once the system has loaded it whole.
    gameRecord(folder);
  }
  ~RunningGame() {
    if (!process_.valid()) return;
    TerminateProcess(process_.get(), 0);
    WaitForSingleObject(process_.get(), INFINITE);
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  DWORD id() const { return id_; }

 private:
  win32::UniqueHandle process_;
  DWORD id_ = 0;
};

// Every way names the program by the path it was started from. The program
// takes the image name wherever the system has it, so only this test runs
// the main module's way, which Windows XP takes.
TEST(ProcessProgram, EachWayNamesTheProgramThatAnotherProcessRuns) {
  struct Way {
    const char* name;
    std::optional<std::string> (*programPath)(DWORD processId);
  };
  TempFolder folder{"Игры Enter the Matrix"};
  copyStandInGame(folder.path());
  const RunningGame game{folder.path()};
  for (const Way& way : {Way{"the system's choice", win32::programPathOf},
                         Way{"the image name", win32::programPathByImageName},
                         Way{"the main module", win32::programPathByMainModule}}) {
    SCOPED_TRACE(way.name);
    EXPECT_EQ(way.programPath(game.id()), folder.path() + "matrix.exe");
    EXPECT_EQ(way.programPath(0), std::nullopt) << "process id 0, which no program may open";
  }
}

}  // namespace
}  // namespace qorvel::testing
