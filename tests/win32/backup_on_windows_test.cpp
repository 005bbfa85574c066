#include "costumes/backup.h"

#include <gtest/gtest.h>

#include "app/win32/system_error_text.h"
#include "app/win32/win32_file_system.h"
#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/failure_of.h"
#include "tests/core/messages.h"
#include "tests/core/fake_game.h"
#include "tests/win32/game_folder.h"

namespace qorvel::testing {
namespace {

class BackupOnWindows : public ::testing::Test {
 protected:
  void backUpOriginals() {
    CostumeManager manager{files, messages, game};
    manager.backUpOriginals(game_folder.tool());
  }

  template <class E>
  std::string failureOfBackUp() {
    return failureOf<E>([&] { backUpOriginals(); });
  }

  std::string backup(const char* folder) const { return game_folder.actors() + folder + "\\"; }

  GameFolder game_folder;
  win32::Win32FileSystem files;
  CountingMessageStep messages{CountingMessageStep::Pauses::Slept};
  FakeGame game;
};

TEST_F(BackupOnWindows, FirstStartCopiesEveryOriginalWithItsTimeAndAOneByteMarker) {
  const std::string before = listFolder(game_folder.actors());
  setLastWriteLocal(game_folder.actors() + "Niobe_Costume04b.dcx",
                    SYSTEMTIME{2003, 5, 0, 15, 12, 0, 7, 0});
  backUpOriginals();

  std::string after = listFolder(game_folder.actors());
  const auto added = after.find(" back back1");
  ASSERT_NE(added, std::string::npos) << after;
  EXPECT_EQ(after.erase(added, 11), before);
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    const std::string folder = game_folder.actors() + std::string{hero.backupFolder};
    EXPECT_EQ(readFile(folder + "back.txt"), std::string(1, '\0'));
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      EXPECT_EQ(readFile(folder + name), "original " + name);
    }
  }
  EXPECT_EQ(lastWriteLocal(backup("back1") + "Niobe_Costume04b.dcx").wSecond, 6);
  EXPECT_EQ(listFolder(backup("back")),
            "Ghost_Costume01.dcx Ghost_Costume02.dcx Ghost_Costume03.dcx Ghost_Costume04.dcx "
            "Ghost_Costume04b.dcx Ghost_Costume05.dcx back.txt back1-originals.sha256 originals.sha256");
}

// A backup copy that exists is never written again, whatever it holds; one
// that is missing is made from the costume in place, still the original.
TEST_F(BackupOnWindows, ALaterStartKeepsEveryBackupCopyAndMakesTheMissingOnes) {
  backUpOriginals();
  writeFile(backup("back") + "Ghost_Costume01.dcx", "changed");
  removeFile(backup("back1") + "Niobe_Costume01.dcx");
  writeFile(backup("back1") + "extra.dcx", "extra");
  writeFile(game_folder.actors() + "Ghost_Costume01.dcx", "swapped");

  backUpOriginals();
  EXPECT_EQ(readFile(backup("back") + "Ghost_Costume01.dcx"), "changed");
  EXPECT_EQ(readFile(backup("back1") + "Niobe_Costume01.dcx"), "original Niobe_Costume01.dcx");
  EXPECT_TRUE(fileExists(backup("back1") + "extra.dcx"));
}

TEST_F(BackupOnWindows, AFolderNamedLikeTheMarkerIsRefusedAtEveryStart) {
  makeFolder(backup("back"));
  makeFolder(backup("back") + "back.txt");
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(failureOfBackUp<EInOutError>(),
              "File access denied.\n" + message(texts::MarkerNotWritten, backup("back") + "back.txt"));
    EXPECT_FALSE(fileExists(backup("back") + "Ghost_Costume01.dcx"));
    EXPECT_EQ(listFolder(game_folder.actors()).find("back1"), std::string::npos);
  }
}

TEST_F(BackupOnWindows, ACostumeMissingAtFirstStartStopsTheFirstBackupThere) {
  removeFile(game_folder.actors() + "Ghost_Costume03.dcx");
  EXPECT_EQ(failureOfBackUp<EFOpenError>(),
            message(texts::CannotOpenFile, game_folder.actors() + "Ghost_Costume03.dcx",
                    win32::systemErrorText(ERROR_FILE_NOT_FOUND)));
  EXPECT_EQ(listFolder(backup("back")),
            "Ghost_Costume01.dcx Ghost_Costume02.dcx back.txt originals.sha256");
  EXPECT_EQ(listFolder(game_folder.actors()).find("back1"), std::string::npos);

  // The next start completes the backup without the missing costume, which
  // it does not report again.
  backUpOriginals();
  EXPECT_EQ(listFolder(backup("back")),
            "Ghost_Costume01.dcx Ghost_Costume02.dcx Ghost_Costume04.dcx Ghost_Costume04b.dcx "
            "Ghost_Costume05.dcx back.txt back1-originals.sha256 originals.sha256");
  EXPECT_TRUE(fileExists(backup("back1") + "Niobe_Costume05.dcx"));
}

// The second line names the folder that is missing, in full.
TEST_F(BackupOnWindows, NoActorsFolderGivesInvalidFilenameAndNamesTheFolder) {
  TempFolder empty;
  CostumeManager manager{files, messages, game};
  try {
    manager.backUpOriginals(empty.path() + "Qorvel.exe");
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.code(), 3u);
    EXPECT_EQ(error.what(), "Invalid filename.\n" + message(texts::NoActorsFolder, empty.path() + "actors"));
  }
  EXPECT_EQ(listFolder(empty.path()), "");
}

}  // namespace
}  // namespace qorvel::testing
