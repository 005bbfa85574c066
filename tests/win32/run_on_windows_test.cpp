#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/win32/win32_file_system.h"
#include "app/win32/game_folder_lock.h"
#include "app/win32/system_error_text.h"
#include "app/win32/win32_game_launcher.h"
#include "app/win32/utf.h"
#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/failure_of.h"
#include "tests/core/fake_game.h"
#include "tests/core/fixed_lists.h"
#include "tests/core/messages.h"
#include "tests/core/test_window.h"
#include "tests/win32/counting_launcher.h"
#include "tests/win32/game_folder.h"
#include "tests/win32/stand_in_programs.h"

namespace qorvel::testing {
namespace {

// The message of the failure that the action raises, "" for none.
template <class Action>
std::string failureOrNothing(Action&& action) {
  try {
    action();
  } catch (const Error& failure) {
    return failure.what();
  }
  return {};
}

// A folder as a started program's current folder names it: without the
// trailing backslash.
std::string asWorkingFolder(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

std::string currentFolder() {
  wchar_t folder[MAX_PATH * 4];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH * 4, folder);
  return win32::toUtf8({folder, length});
}

class RunOnWindows : public ::testing::Test {
 protected:
  RunOnWindows() {
    copyStandInGame(game_folder.path());
    startTool();
  }

  // A new start of the tool in the game folder, with its backup.
  void startTool() {
    manager = std::make_unique<CostumeManager>(files, messages, launcher);
    manager->backUpOriginals(game_folder.tool());
  }

  std::string actors(std::string_view name) const { return game_folder.actors() + std::string{name}; }

  void expectEveryOriginalInPlace() const {
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        EXPECT_EQ(readFile(actors(name)), "original " + name);
      }
    }
  }

  GameFolder game_folder;
  win32::Win32FileSystem files;
  CountingMessageStep messages{CountingMessageStep::Pauses::Slept};
  win32::Win32GameLauncher systemLauncher{game_folder.path()};
  CountingLauncher launcher{systemLauncher};
  std::unique_ptr<CostumeManager> manager;
  TestWindow window;
};

// The test runs in a current folder of its own, as a tool started from a
// launcher or a script does: the game still works in its own folder.
TEST_F(RunOnWindows, NothingSelectedRestoresBothHeroesAndStartsTheGameOnce) {
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) wearModel(actors(hero.costume(i)), actors("neo.dcx"));
  }
  manager->okAndPlay(window);

  expectEveryOriginalInPlace();
  EXPECT_EQ(window.ended, 1);
  EXPECT_EQ(launcher.starts, 1);
  // The start as the system made it: the game runs, in its own folder.
  ASSERT_NE(currentFolder() + "\\", game_folder.path());
  EXPECT_EQ(gameRecord(game_folder.path()), "matrix.exe|" + asWorkingFolder(game_folder.path()) + "\n");
}

TEST_F(RunOnWindows, NeoForGhostAndNiobeAsHerself) {
  window.ghost = 1;
  window.niobe = 0;
  wearModel(actors("Niobe_Costume03.dcx"), actors("Morpheus_coat.dcx"));
  manager->okAndPlay(window);

  for (int i = 1; i <= 6; ++i) EXPECT_EQ(readFile(actors(GhostCostumes[static_cast<std::size_t>(i)])), "model neo.dcx");
  EXPECT_EQ(readFile(actors("Niobe_Costume03.dcx")), "original Niobe_Costume03.dcx");
  EXPECT_EQ(readFile(game_folder.actors() + "back\\Ghost_Costume01.dcx"), "original Ghost_Costume01.dcx");
  EXPECT_EQ(launcher.starts, 1);
}

TEST_F(RunOnWindows, TheSameCharacterForBothHeroesLeavesItsModelUnwritten) {
  window.ghost = 10;
  window.niobe = 10;
  const FILETIME before = lastWriteTime(actors("AgentThompson.dcx"));
  manager->okAndPlay(window);

  EXPECT_EQ(readFile(actors("Niobe_Costume05.dcx")), "model AgentThompson.dcx");
  EXPECT_EQ(readFile(actors("AgentThompson.dcx")), "model AgentThompson.dcx");
  const FILETIME after = lastWriteTime(actors("AgentThompson.dcx"));
  EXPECT_EQ(CompareFileTime(&before, &after), 0);
}

// A missing model on a real disk: the system's own words in the message,
// and every file under the actors folder as it was, but for the costumes
// of a hero dressed before the failure; no copy left beside any. Which
// copies are made, and what "Exit" starts, are the logic's
// (tests/core/run_test.cpp); the box and the window that stays,
// tests/gui/missing_model.sh.
TEST_F(RunOnWindows, AMissingModelStopsTheRunAndLeavesTheFilesItDidNotDress) {
  struct Case {
    int ghost, niobe;
    const char* missing;
    const char* ghostWears;  // the model Ghost was dressed in before the failure, if any
  };
  for (const Case& c : {Case{2, 0, "Morpheus_coat.dcx", nullptr}, Case{3, 4, "Axel.dcx", "Trinity_zen.dcx"}}) {
    SCOPED_TRACE(c.missing);
    GameFolder fresh;
    copyStandInGame(fresh.path());
    CostumeManager run{files, messages, launcher};
    run.backUpOriginals(fresh.tool());
    removeFile(fresh.actors() + c.missing);
    std::map<std::string, std::optional<std::string>> expected;
    for (const std::string& path : filesUnder(fresh.actors())) expected[path] = digestOfFile(path);
    if (c.ghostWears != nullptr) {
      for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
        expected[fresh.actors() + std::string{GhostFiles.costume(i)}] = digestOfFile(fresh.actors() + c.ghostWears);
      }
    }
    window.ghost = c.ghost;
    window.niobe = c.niobe;

    EXPECT_EQ(failureOf<EFOpenError>([&] { run.okAndPlay(window); }),
              message(texts::CannotOpenFile, fresh.actors() + c.missing, win32::systemErrorText(ERROR_FILE_NOT_FOUND)));
    std::map<std::string, std::optional<std::string>> after;
    for (const std::string& path : filesUnder(fresh.actors())) after[path] = digestOfFile(path);
    EXPECT_EQ(after, expected);
  }
}

// The restore goes past a costume whose original the backup lacks, puts
// back every other, and names the missing copy at the end.
TEST_F(RunOnWindows, ARestoreGoesPastAFileTheBackupLacks) {
  const std::string missing = game_folder.actors() + "back\\Ghost_Costume04.dcx";
  removeFile(missing);
  for (int i = 1; i <= 6; ++i) wearModel(actors(GhostCostumes[static_cast<std::size_t>(i)]), actors("neo.dcx"));

  EXPECT_EQ(failureOf<EReport>([&] { manager->okAndPlay(window); }),
            texts::withFullStop(texts::notRestoredMessage({{texts::BackupCopyMissing, missing}})));
  EXPECT_EQ(readFile(actors("Ghost_Costume03.dcx")), "original Ghost_Costume03.dcx");
  EXPECT_EQ(readFile(actors("Ghost_Costume04.dcx")), "model neo.dcx");
  EXPECT_EQ(readFile(actors("Ghost_Costume05.dcx")), "original Ghost_Costume05.dcx");
  EXPECT_EQ(readFile(actors("Niobe_Costume05.dcx")), "original Niobe_Costume05.dcx");
  EXPECT_TRUE(manager->playGame());
  EXPECT_EQ(window.ended, 0);
  EXPECT_EQ(launcher.starts, 0);
}

// The game held Ghost's third costume open at the first start, so the backup
// stopped there with its marker written. The next swap must keep what the
// backup lacks before overwriting it.
TEST_F(RunOnWindows, ASwapCompletesABackupThatStoppedMidway) {
  GameFolder fresh;
  {
    const auto held = holdOpen(fresh.actors() + "Ghost_Costume03.dcx");
    CostumeManager firstStart{files, messages, launcher};
    EXPECT_THROW(firstStart.backUpOriginals(fresh.tool()), EFOpenError);
  }
  CostumeManager laterStart{files, messages, launcher};
  laterStart.backUpOriginals(fresh.tool());
  window.ghost = 1;
  window.niobe = 9;
  laterStart.okAndPlay(window);

  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      EXPECT_EQ(readFile(fresh.actors() + std::string{hero.backupFolder} + name), "original " + name);
    }
  }
  EXPECT_EQ(readFile(fresh.actors() + "Ghost_Costume03.dcx"), "model neo.dcx");
}

TEST_F(RunOnWindows, AGameOutsideTheToolsFolderIsNeverStarted) {
  removeFile(game_folder.path() + "matrix.exe");
  TempFolder elsewhere;
  copyStandInGame(elsewhere.path());
  const std::string previous = currentFolder();
  SetCurrentDirectoryW(win32::toWide(elsewhere.path()).c_str());

  manager->okAndPlay(window);
  EXPECT_EQ(window.ended, 1);
  // The one start asked for is the tool's folder's, and the system refused
  // it: no program was started from anywhere.
  EXPECT_EQ(launcher.starts, 1);
  EXPECT_EQ(window.seen(), (std::vector<std::string>{message(texts::CannotStartTheGame, game_folder.path() + "matrix.exe",
                                                              win32::systemErrorText(ERROR_FILE_NOT_FOUND)),
                                                      "end"}));
  SetCurrentDirectoryW(win32::toWide(previous).c_str());
}

// What the player sees when the game cannot start: its path and the system's
// reason, one form for every cause.
TEST(GameStart, AGameThatCannotStartIsNamedWithTheSystemsReason) {
  struct Case {
    const char* name;
    const char* content;  // of matrix.exe; nullptr for none
    std::string reason;
  };
  // The system's text for a file that is no program has an insert for the
  // program's name, which the player reads filled.
  const std::string badFormat = win32::systemErrorText(ERROR_BAD_EXE_FORMAT);
  const auto insert = badFormat.find("%1");
  ASSERT_NE(insert, std::string::npos) << badFormat;
  const std::string badFormatFilled = std::string{badFormat}.replace(insert, 2, "matrix.exe");
  for (const Case& c : {Case{"missing", nullptr, win32::systemErrorText(ERROR_FILE_NOT_FOUND)},
                        Case{"not a program", "this is no program", badFormatFilled}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.content) writeFile(folder.path() + "matrix.exe", c.content);
    win32::Win32GameLauncher launcher{folder.path()};
    EXPECT_EQ(failureOf<Error>([&] { launcher.startGame(); }),
              message(texts::CannotStartTheGame, folder.path() + "matrix.exe", c.reason));
  }
}

// Around the classic limit of 260 characters: every game that the system can
// start starts, and one that it cannot is named.
TEST(GameStart, EveryLengthOfTheGamesPathStartsOrIsNamed) {
  TempFolder parent{"long"};
  for (std::size_t length = 245; length <= 262; ++length) {
    SCOPED_TRACE(length);
    const std::string folder = parent.path() + std::string(length - parent.path().size() - 11, 'g') + "\\";
    const std::string game = folder + "matrix.exe";
    ASSERT_EQ(game.size(), length);
    makeFolder(folder);
    copyStandInGame(folder);
    win32::Win32GameLauncher launcher{folder};
    const std::string failure = failureOrNothing([&] { launcher.startGame(); });
    // A start that the system refused made no process: the failure says so.
    if (failure.empty()) {
      EXPECT_EQ(gameRecord(folder), "matrix.exe|" + asWorkingFolder(folder) + "\n");
    } else {
      EXPECT_GE(length, std::size_t{MAX_PATH}) << "a path that Windows can start: " << failure;
      EXPECT_TRUE(failure.starts_with(message(texts::CannotStartTheGame, game))) << failure;
    }
  }
}

TEST_F(RunOnWindows, ACloseDuringARunWaitsForItsEnd) {
  window.ghost = 6;
  messages.onStep = [&](std::size_t step) {
    if (step != 4) return;
    manager->close(window);
    EXPECT_EQ(window.ended, 0);
    EXPECT_EQ(launcher.starts, 0);
  };
  manager->okAndPlay(window);

  EXPECT_EQ(readFile(actors("Niobe_Costume05.dcx")), "original Niobe_Costume05.dcx");
  EXPECT_EQ(window.ended, 1);
  EXPECT_EQ(launcher.starts, 1);
}

// Where the actors folder lets no new file be made (permissions set file
// by file; a file-system filter) while its costumes may be written, a swap
// and a restore write each costume in place: its original is safe in the
// backup. with_actors_refusing_new_files.sh makes the folder.
TEST(NewFilesRefused, ASwapAndARestoreWriteEachCostumeInPlace) {
  const std::string game = preparedFolder("QORVEL_GAME_REFUSING_NEW_FILES");
  if (game.empty()) GTEST_SKIP() << "no such game folder prepared (QORVEL_GAME_REFUSING_NEW_FILES)";
  const std::string actors = game + "actors\\";
  EXPECT_FALSE(win32::UniqueHandle{CreateFileW(win32::toWidePath(actors + "new.dcx").c_str(), GENERIC_WRITE, 0,
                                               nullptr, CREATE_NEW, 0, nullptr)}
                   .valid())
      << "the actors folder lets new files be made: the test would prove nothing";
  win32::Win32FileSystem files;
  CountingMessageStep messages{CountingMessageStep::Pauses::Slept};
  FakeGame launcher;
  for (const int ghost : {Neo, NothingSelected}) {
    CostumeManager manager{files, messages, launcher};
    manager.backUpOriginals(game + "Qorvel.exe");
    TestWindow lists = fixedLists(ghost, NothingSelected);
    manager.okAndPlay(lists);
    for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
      const std::string name{GhostFiles.costume(i)};
      EXPECT_EQ(readFile(actors + name), ghost == Neo ? "original neo.dcx" : "original " + name);
    }
  }
  EXPECT_EQ(readFile(actors + "Niobe_Costume03.dcx"), "original Niobe_Costume03.dcx");
  EXPECT_EQ(listFolder(actors).find(".partial"), std::string::npos);
  EXPECT_EQ(launcher.starts, 2);
}

}  // namespace
}  // namespace qorvel::testing

namespace qorvel::testing {
namespace {

// Spellings of the game folder's path that a program can make: each must
// meet the lock that the folder's own path holds. Links and second drive
// letters are tried end to end, where the test can make them (Wine's
// CreateSymbolicLinkW and DefineDosDeviceW make none that lead anywhere).
struct Spelling {
  const char* name;
  // Another path to the folder, "" when the system cannot make one.
  std::string (*spell)(const std::string& folder);
};

std::string upperCase(const std::string& folder) {
  std::string shouted = folder;
  CharUpperBuffA(shouted.data(), static_cast<DWORD>(shouted.size()));
  return shouted;
}

std::string shortName(const std::string& folder) {
  wchar_t path[MAX_PATH * 4];
  const DWORD length = GetShortPathNameW(win32::toWide(folder).c_str(), path, MAX_PATH * 4);
  const std::string spelled = win32::toUtf8({path, length});
  return length == 0 || spelled == folder ? "" : spelled;
}

TEST(GameFolderLock, EverySpellingOfTheFolderMeetsTheSameLock) {
  const Spelling spellings[] = {
      {"letter case", upperCase},
      {"short name", shortName},
  };
  TempFolder parent{"a folder with a long name"};
  TempFolder folder{parent.path(), "Enter the Matrix"};
  TempFolder other{parent.path(), "Enter the Matrix"};
  for (const Spelling& spelling : spellings) {
    SCOPED_TRACE(spelling.name);
    const std::string spelled = spelling.spell(folder.path());
    if (spelled.empty()) {
      ADD_FAILURE() << "this system cannot spell the folder by " << spelling.name;
      continue;
    }
    {
      const auto first = win32::GameFolderLock::claim(folder.path());
      ASSERT_TRUE(first.has_value());
      EXPECT_FALSE(win32::GameFolderLock::claim(spelled).has_value());
      EXPECT_TRUE(win32::GameFolderLock::claim(other.path()).has_value());
    }
    {
      const auto first = win32::GameFolderLock::claim(spelled);
      ASSERT_TRUE(first.has_value());
      EXPECT_FALSE(win32::GameFolderLock::claim(folder.path()).has_value());
    }
  }
}

// A file system that reports no file index (0: some network shares and
// other file systems) makes the folder's normalised path its identity: two
// folders of one such volume never share a lock, and the path's letter case
// does not matter; where the index is known, the path does not matter.
TEST(GameFolderLock, AFolderWithoutAFileIndexIsToldByItsPath) {
  struct Case {
    const char* what;
    win32::FolderIdentity one, other;
    bool sameLock;
  };
  const Case cases[] = {
      {"two folders without an index", {0x1234, 0, L"\\\\server\\games\\Matrix"},
       {0x1234, 0, L"\\\\server\\games\\Matrix 2"}, false},
      {"one folder in two letter cases", {0x1234, 0, L"\\\\server\\games\\Matrix"},
       {0x1234, 0, L"\\\\SERVER\\Games\\matrix"}, true},
      {"one folder by its index, two paths", {0x1234, 77, L"C:\\a"}, {0x1234, 77, L"D:\\b"}, true},
      {"two indexes", {0x1234, 77, L"C:\\a"}, {0x1234, 78, L"C:\\a"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::lockNameOf(c.one) == win32::lockNameOf(c.other), c.sameLock) << c.what;
    EXPECT_EQ(win32::lockNameOf(c.one).find(L'\\', 6), std::wstring::npos) << c.what;  // one backslash, after Local
    EXPECT_LT(win32::lockNameOf(c.one).size(), std::size_t{MAX_PATH}) << c.what;
  }
}

// A refused claim holds nothing: once the holder lets go, the folder is free
// again, although the refused start has not ended.
TEST(GameFolderLock, ARefusedClaimLeavesNoLockBehind) {
  TempFolder folder;
  std::optional<win32::GameFolderLock> first = win32::GameFolderLock::claim(folder.path());
  ASSERT_TRUE(first.has_value());
  const auto refused = win32::GameFolderLock::claim(folder.path());
  EXPECT_FALSE(refused.has_value());
  first.reset();
  EXPECT_TRUE(win32::GameFolderLock::claim(folder.path()).has_value());
}

TEST(GameFolderLock, AFolderThatCannotBeOpenedIsReportedWithItsCause) {
  TempFolder parent;
  const std::string missing = parent.path() + "gone\\";
  EXPECT_EQ(failureOf<Error>([&] { win32::GameFolderLock::claim(missing); }),
            message(texts::CannotLockTheGameFolder, missing, win32::systemErrorText(ERROR_FILE_NOT_FOUND)));
}


}  // namespace
}  // namespace qorvel::testing
