// The game started from a game folder at the root of a drive works in that
// root, wherever its starter left the drive's current folder. Run by
// with_drive_q.sh, which has drive Q: lead to an empty folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/win32/win32_game_launcher.h"
#include "app/win32/utf.h"
#include "tests/win32/game_folder.h"
#include "tests/win32/stand_in_programs.h"

namespace qorvel::testing {
namespace {

// Where Qorvel's starter left drive Q:'s current folder: in a folder that is
// not its root, which "Q:" alone would name.
struct Starter {
  const char* name;
  void (*leaveTheDrivesFolderAt)(const wchar_t* folder);
};

// A shortcut whose "Start in" lies on the game's drive.
void standOnTheDrive(const wchar_t* folder) {
  SetEnvironmentVariableW(L"=Q:", nullptr);
  SetCurrentDirectoryW(folder);
}

// A command prompt remembers each drive's folder for its programs.
void rememberTheDrivesFolder(const wchar_t* folder) {
  SetCurrentDirectoryW(L"C:\\");
  SetEnvironmentVariableW(L"=Q:", folder);
}

// The game closes its record just after writing its line: the record is
// removed once the game has let go of it, so that the next start's line is
// the record's only one.
void removeGameRecord(const std::string& folder) {
  const std::wstring record = win32::toWide(folder + "game-started.txt");
  for (int tries = 0; !DeleteFileW(record.c_str()) && tries < 200; ++tries) Sleep(50);
  ASSERT_FALSE(fileExists(folder + "game-started.txt")) << "the game holds its record still";
}

class DriveRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetFileAttributesW(L"Q:\\"), INVALID_FILE_ATTRIBUTES)
        << "drive Q: leads nowhere: run this test through with_drive_q.sh";
    makeFolder("Q:\\elsewhere\\");
    makeFolder("Q:\\Enter the Matrix\\");
    copyStandInGame("Q:\\");
    copyStandInGame("Q:\\Enter the Matrix\\");
  }
  // Nothing of the test's own stays on drive Q:, which is removed after it.
  void TearDown() override { standOnTheDrive(L"C:\\"); }
};

TEST_F(DriveRoot, TheGameWorksInItsFolderAtOrBelowTheRoot) {
  struct Case {
    const char* gameFolder;
    const char* workingFolder;  // as the game reads its current folder
  };
  for (const Starter& starter : {Starter{"current folder on the drive", standOnTheDrive},
                                 Starter{"the drive's remembered folder", rememberTheDrivesFolder}}) {
    for (const Case& c : {Case{"Q:\\", "Q:\\"}, Case{"Q:\\Enter the Matrix\\", "Q:\\Enter the Matrix"}}) {
      SCOPED_TRACE(std::string{starter.name} + ", game in " + c.gameFolder);
      starter.leaveTheDrivesFolderAt(L"Q:\\elsewhere");
      win32::Win32GameLauncher{c.gameFolder}.startGame();
      EXPECT_EQ(gameRecord(c.gameFolder), std::string{"matrix.exe|"} + c.workingFolder + "\n");
      removeGameRecord(c.gameFolder);
    }
  }
}

}  // namespace
}  // namespace qorvel::testing
