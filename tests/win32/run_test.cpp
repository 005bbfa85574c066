#include <gtest/gtest.h>

#include <algorithm>

#include "app/win32/file_system.h"
#include "app/win32/game_folder_lock.h"
#include "app/win32/game_launcher.h"
#include "app/win32/module_path.h"
#include "app/win32/utf.h"
#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/win32/game_folder.h"

namespace qorvel::testing {
namespace {

class ListsAndClose final : public CostumeWindow {
 public:
  int ghost = -1;
  int niobe = -1;
  int ended = 0;
  int itemIndex(Hero hero) override { return hero == Hero::Ghost ? ghost : niobe; }
  void endApplication() override { ++ended; }
  void showError(const std::exception& failure) override { shown.push_back(failure.what()); }
  std::vector<std::string> shown;
};

std::string besideThisTest(const char* name) {
  const std::string self = win32::executablePath();
  return self.substr(0, self.rfind('\\') + 1) + name;
}

void copyStandInGame(const std::string& folder) {
  writeFile(folder + "matrix.exe", readFile(besideThisTest("matrix.exe")));
}

// The game is started without waiting for it: give it time to say so. A
// started game says so within half a second here.
constexpr int GameStarts = 10000;
constexpr int NoGameStarts = 1500;
std::string gameRecord(const std::string& folder, int patienceMs = GameStarts) {
  const std::string record = folder + "game-started.txt";
  for (int waited = 0; waited < patienceMs && !fileExists(record); waited += 100) Sleep(100);
  Sleep(200);
  return fileExists(record) ? readFile(record) : "";
}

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
    manager->FormCreate(game_folder.tool());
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
  CountingMessageStep messages;
  win32::Win32GameLauncher launcher{game_folder.path()};
  std::unique_ptr<CostumeManager> manager;
  ListsAndClose window;
};

TEST_F(RunOnWindows, NothingSelectedRestoresBothHeroesAndStartsTheGameOnce) {
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) writeFile(actors(hero.costume(i)), "worn");
  }
  manager->VrShadowButton1Click(window);

  expectEveryOriginalInPlace();
  EXPECT_EQ(window.ended, 1);
  EXPECT_EQ(gameRecord(game_folder.path()), "matrix.exe|" + currentFolder() + "\n");
}

TEST_F(RunOnWindows, NeoForGhostAndNiobeAsHerself) {
  window.ghost = 1;
  window.niobe = 0;
  writeFile(actors("Niobe_Costume03.dcx"), "worn");
  manager->VrShadowButton1Click(window);

  for (int i = 1; i <= 6; ++i) EXPECT_EQ(readFile(actors(GhostCostumes[static_cast<std::size_t>(i)])), "model neo.dcx");
  EXPECT_EQ(readFile(actors("Niobe_Costume03.dcx")), "original Niobe_Costume03.dcx");
  EXPECT_EQ(readFile(game_folder.actors() + "back\\Ghost_Costume01.dcx"), "original Ghost_Costume01.dcx");
  EXPECT_NE(gameRecord(game_folder.path()), "");
}

TEST_F(RunOnWindows, TheSameCharacterForBothHeroesLeavesItsModelUnwritten) {
  window.ghost = 10;
  window.niobe = 10;
  const FILETIME before = lastWriteTime(actors("AgentThompson.dcx"));
  manager->VrShadowButton1Click(window);

  EXPECT_EQ(readFile(actors("Niobe_Costume05.dcx")), "model AgentThompson.dcx");
  EXPECT_EQ(readFile(actors("AgentThompson.dcx")), "model AgentThompson.dcx");
  const FILETIME after = lastWriteTime(actors("AgentThompson.dcx"));
  EXPECT_EQ(CompareFileTime(&before, &after), 0);
}

TEST_F(RunOnWindows, AMissingModelStopsTheRunAndExitStartsTheGameOnlyIfGhostWasDressed) {
  struct Case {
    int ghost, niobe;
    const char* missing;
    bool ghostDressed;
  };
  for (const Case& c : {Case{2, 0, "Morpheus_coat.dcx", false}, Case{3, 4, "Axel.dcx", true}}) {
    SCOPED_TRACE(c.missing);
    GameFolder fresh;
    copyStandInGame(fresh.path());
    win32::Win32GameLauncher freshLauncher{fresh.path()};
    CostumeManager run{files, messages, freshLauncher};
    run.FormCreate(fresh.tool());
    removeFile(fresh.actors() + c.missing);
    window.ghost = c.ghost;
    window.niobe = c.niobe;

    EXPECT_THROW(run.VrShadowButton1Click(window), EFOpenError);
    EXPECT_EQ(readFile(fresh.actors() + "Ghost_Costume05.dcx") != "original Ghost_Costume05.dcx",
              c.ghostDressed);
    EXPECT_EQ(readFile(fresh.actors() + "Niobe_Costume06.dcx"), "original Niobe_Costume06.dcx");
    EXPECT_EQ(run.PlayGame(), c.ghostDressed);

    run.Close(window);  // "Exit"
    EXPECT_EQ(gameRecord(fresh.path(), c.ghostDressed ? GameStarts : NoGameStarts) != "",
              c.ghostDressed);
  }
}

TEST_F(RunOnWindows, ARestoreStopsAtTheFirstFileTheBackupLacks) {
  removeFile(game_folder.actors() + "back\\Ghost_Costume04.dcx");
  for (int i = 1; i <= 6; ++i) writeFile(actors(GhostCostumes[static_cast<std::size_t>(i)]), "worn");

  EXPECT_THROW(manager->VrShadowButton1Click(window), EFOpenError);
  EXPECT_EQ(readFile(actors("Ghost_Costume03.dcx")), "original Ghost_Costume03.dcx");
  EXPECT_EQ(readFile(actors("Ghost_Costume04.dcx")), "worn");
  EXPECT_TRUE(manager->PlayGame());
  EXPECT_EQ(window.ended, 0);
}

// The game held Ghost's third costume open at the first start, so the backup
// stopped there with its marker written. The next swap must keep what the
// backup lacks before overwriting it.
TEST_F(RunOnWindows, ASwapCompletesABackupThatStoppedMidway) {
  GameFolder fresh;
  {
    const auto held = holdOpen(fresh.actors() + "Ghost_Costume03.dcx");
    CostumeManager firstStart{files, messages, launcher};
    EXPECT_THROW(firstStart.FormCreate(fresh.tool()), EFOpenError);
  }
  CostumeManager laterStart{files, messages, launcher};
  laterStart.FormCreate(fresh.tool());
  window.ghost = 1;
  window.niobe = 9;
  laterStart.VrShadowButton1Click(window);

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

  manager->VrShadowButton1Click(window);
  EXPECT_EQ(window.ended, 1);
  EXPECT_EQ(gameRecord(elsewhere.path(), NoGameStarts), "");
  SetCurrentDirectoryW(win32::toWide(previous).c_str());
}

TEST_F(RunOnWindows, ACloseDuringARunWaitsForItsEnd) {
  window.ghost = 6;
  messages.onStep = [&](std::size_t step) {
    if (step != 4) return;
    manager->Close(window);
    EXPECT_EQ(window.ended, 0);
    EXPECT_FALSE(fileExists(game_folder.path() + "game-started.txt"));
  };
  manager->VrShadowButton1Click(window);

  EXPECT_EQ(readFile(actors("Niobe_Costume05.dcx")), "original Niobe_Costume05.dcx");
  EXPECT_EQ(window.ended, 1);
  const std::string record = gameRecord(game_folder.path());
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1);
}

}  // namespace
}  // namespace qorvel::testing

namespace qorvel::testing {
namespace {

TEST(GameFolderLock, OneHolderPerGameFolderWhateverTheLetterCase) {
  TempFolder folder;
  TempFolder other;
  {
    const win32::GameFolderLock first{folder.path()};
    ASSERT_TRUE(first.acquired());
    EXPECT_FALSE(win32::GameFolderLock{folder.path()}.acquired());
    std::string shouted = folder.path();
    CharUpperBuffA(shouted.data(), static_cast<DWORD>(shouted.size()));
    EXPECT_FALSE(win32::GameFolderLock{shouted}.acquired());
    EXPECT_TRUE(win32::GameFolderLock{other.path()}.acquired());
  }
  EXPECT_TRUE(win32::GameFolderLock{folder.path()}.acquired());
}

}  // namespace
}  // namespace qorvel::testing
