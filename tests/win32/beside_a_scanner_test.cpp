// Qorvel beside what Windows machines run next to it: an on-access virus
// scanner that holds each file for a moment the instant its writer lets go,
// and other readers of the files it reads. Every start and run goes through
// as if nothing were there.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/win32/win32_file_system.h"
#include "app/win32/utf.h"
#include "costumes/costume_manager.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/fake_game.h"
#include "tests/core/failure_of.h"
#include "tests/core/fixed_lists.h"
#include "tests/core/messages.h"
#include "tests/win32/game_folder.h"
#include "tests/win32/scanner_at_close.h"
#include "tests/win32/stand_in_programs.h"

namespace qorvel::testing {
namespace {

// Large enough that a copy takes a few steps, as the game's do.
constexpr std::size_t Size = 256 * 1024;

// The stand-in scanner, watching a folder for as long as this lives.
class Scanner {
 public:
  // folder: a full path with its trailing backslash.
  explicit Scanner(const std::string& folder) : log_(folder + "..\\scanned.txt") {
    const std::string program = besideThisTest("stand_in_scanner.exe");
    // Without its trailing backslash, which would quote the quote after it.
    const std::string watched = folder.substr(0, folder.size() - 1);
    std::wstring command = L"stand_in_scanner \"" + win32::toWide(watched) + L"\" \"" + win32::toWide(log_) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(win32::toWide(program).c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
      ADD_FAILURE() << "the stand-in scanner did not start";
      return;
    }
    process_ = win32::UniqueHandle{process.hProcess};
    win32::UniqueHandle thread{process.hThread};
    for (int waited = 0; waited < 200 && !fileExists(log_); ++waited) Sleep(50);
    EXPECT_TRUE(fileExists(log_)) << "the stand-in scanner did not begin to watch within 10 s";
  }
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;
  ~Scanner() { stop(); }

  void stop() {
    if (!process_.valid()) return;
    TerminateProcess(process_.get(), 0);
    WaitForSingleObject(process_.get(), INFINITE);
    process_ = {};
  }

  // How many times it has begun to hold a file whose name ends so.
  int held(std::string_view ending) const {
    const std::string log = readFileBeingWritten(log_);
    int count = 0;
    for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
      if (std::string_view{log}.substr(start, end - start).ends_with(ending)) ++count;
    }
    return count;
  }

  // A real scanner opens a file as its writer closes it, before the writer
  // goes on; this one is woken a moment later, longer on a loaded machine.
  // So that its holds meet Qorvel's next step as a real scanner's would,
  // the test lets it catch up between steps.
  void waitUntilHeld(std::string_view ending, int count) const {
    for (int waited = 0; waited < 1000 && held(ending) < count; ++waited) Sleep(10);
    EXPECT_GE(held(ending), count) << "the stand-in scanner did not hold what Qorvel wrote within 10 s";
  }

 private:
  std::string log_;
  win32::UniqueHandle process_;
};

class BesideAScanner : public ::testing::Test {
 protected:
  void start() { manager.backUpOriginals(game.tool()); }
  void run(int ghost, int niobe) {
    TestWindow lists = fixedLists(ghost, niobe);
    manager.okAndPlay(lists);
    lists.raiseTheBoxShown();
  }
  void expectCostumes(std::string_view ghost, std::string_view niobe) {
    for (const auto& [hero, content] : {std::pair{GhostFiles, ghost}, std::pair{NiobeFiles, niobe}}) {
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        EXPECT_EQ(readFile(game.actors() + name), content.empty() ? originalContent(name, Size) : std::string{content});
        EXPECT_EQ(readFile(game.actors() + std::string{hero.backupFolder} + name), originalContent(name, Size));
        EXPECT_FALSE(fileExists(game.actors() + name + ".partial")) << name;
      }
    }
  }

  GameFolder game{"scanned", Size};
  win32::Win32FileSystem files;
  CountingMessageStep messages{CountingMessageStep::Pauses::Slept};
  FakeGame launcher;
  CostumeManager manager{files, messages, launcher};
};

// The scanner holds each file the moment Qorvel has written it: the backup
// copies while the start checks them, the costumes while the next run
// claims them. A first start, a swap and a restore go through with no box,
// the backup and the costumes right (checked once the scanner has stopped,
// as it would hold them too).
TEST_F(BesideAScanner, AFirstStartASwapAndARestoreGoThroughWithNoBox) {
  Scanner scanner{game.actors()};
  start();
  scanner.waitUntilHeld(".dcx", 14);  // the backup copies
  run(Neo, Morpheus);
  scanner.waitUntilHeld(".dcx", 28);  // and the costumes
  run(NothingSelected, NothingSelected);
  scanner.stop();
  // It held what Qorvel wrote; had it not, this would prove nothing.
  EXPECT_GT(scanner.held(".dcx"), 14);
  expectCostumes("", "");

  Scanner again{game.actors()};
  run(Morpheus, Neo);
  again.stop();
  expectCostumes(modelContent("Morpheus_coat.dcx", Size), modelContent("neo.dcx", Size));
}

// A scanner that opens each copy as its writer closes it holds the copies
// beside the files: each rename over its file, and each removal of one that
// is not used (here the backup copy of a costume that holds a model at the
// first start, refused), waits for it. A first start, a swap and a restore
// leave no copy beside any file.
TEST_F(BesideAScanner, CopiesHeldAsTheirWriterClosesThemAreWaitedForAndNoneIsLeft) {
  writeFile(game.actors() + "Ghost_Costume03.dcx", modelContent("neo.dcx", Size));
  ScannerAtClose scanner{files};
  CostumeManager beside{scanner, messages, launcher};
  EXPECT_EQ(failureOf<EReport>([&] { beside.backUpOriginals(game.tool()); }),
            texts::withFullStop(texts::notOriginalsMessage({game.actors() + "Ghost_Costume03.dcx"})));
  writeFile(game.actors() + "Ghost_Costume03.dcx", originalContent("Ghost_Costume03.dcx", Size));
  TestWindow swap = fixedLists(Neo, Morpheus);
  beside.okAndPlay(swap);
  TestWindow restore = fixedLists(NothingSelected, NothingSelected);
  beside.okAndPlay(restore);

  // 14 backup copies, the refused one, 2 records and their second copies;
  // 14 swapped costumes, a backup copy kept anew, Ghost's record and its
  // second copy; 14 restored costumes.
  EXPECT_EQ(scanner.holds(), 49);
  expectCostumes("", "");
  for (const char* folder : {"", "back\\", "back1\\"}) {
    EXPECT_EQ(listFolder(game.actors() + folder).find(".partial"), std::string::npos) << folder;
  }
}

// Another reader holds the model for reading (letting others read along),
// as a scanner or the game itself does: the swap reads along.
TEST_F(BesideAScanner, AModelThatAnotherProgramReadsIsReadAlong) {
  start();
  const win32::UniqueHandle reader{CreateFileW(win32::toWidePath(game.actors() + "neo.dcx").c_str(), GENERIC_READ,
                                               FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
  ASSERT_TRUE(reader.valid());
  run(Neo, Neo);
  expectCostumes(modelContent("neo.dcx", Size), modelContent("neo.dcx", Size));
}

}  // namespace
}  // namespace qorvel::testing
