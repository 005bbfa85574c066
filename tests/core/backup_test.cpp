#include "costumes/backup.h"

#include <gtest/gtest.h>

#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/fake_file_system.h"
#include "tests/core/fake_game.h"
#include "tests/core/records.h"

namespace qorvel::testing {
namespace {

const std::string Game = "C:\\Games\\Enter the Matrix\\";
const std::string Actors = Game + "actors\\";

class BackupTest : public ::testing::Test {
 protected:
  // The fake looks only for a path's direct parent, written without a trailing backslash. The
  // backup folders can be created because the actors folder is in this list.
  BackupTest() {
    files.folders = {"C:", "C:\\Games", "C:\\Games\\Enter the Matrix",
                     "C:\\Games\\Enter the Matrix\\actors"};
    for (const auto& table : {GhostFiles, NiobeFiles}) {
      for (int i = 1; i <= table.costumeCount; ++i) {
        const std::string name{table.costume(i)};
        files.files[Actors + name] = FakeFile{"original " + name};
      }
    }
  }

  void backUpOriginals() { manager.backUpOriginals(Game + "Qorvel.exe"); }

  FakeFileSystem files;
  CountingMessageStep messages;
  FakeGame game;
  // Declared after the three fakes because members are built in declaration order and this one is
  // constructed from them.
  CostumeManager manager{files, messages, game};
};

TEST_F(BackupTest, FirstStartBacksUpGhostThenNiobeInTableOrderAndRecordsEachOriginal) {
  backUpOriginals();

  EXPECT_EQ(manager.actorsPath(), Actors);
  EXPECT_FALSE(manager.playGame());
  std::vector<std::string> expected;
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    const std::string folder = Actors + std::string{hero.backupFolder};
    // Each record has its second copy in the other hero's folder.
    const std::string other = Actors + std::string{hero.otherBackupFolder};
    const std::string second = other + std::string{hero.secondRecordName};
    expected.insert(expected.end(), {"exists " + folder + "back.txt",
                                     "folder " + folder.substr(0, folder.size() - 1),
                                     "create-shared " + folder + "back.txt",
                                     "exists " + folder + "originals.sha256",
                                     "exists " + second});
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      expected.insert(expected.end(), {"exists " + folder + name, "open " + Actors + name,
                                       "claim " + folder + name, "create " + folder + name + ".partial",
                                       "flush " + folder + name + ".partial", "replace " + folder + name});
    }
    expected.insert(expected.end(), {"claim " + folder + "originals.sha256",
                                     "create " + folder + "originals.sha256.partial",
                                     "flush " + folder + "originals.sha256.partial",
                                     "replace " + folder + "originals.sha256",
                                     "folder " + other.substr(0, other.size() - 1),
                                     "claim " + second,
                                     "create " + second + ".partial",
                                     "flush " + second + ".partial",
                                     "replace " + second});
  }
  // Which model each original might be is asked by size alone: no model
  // here is of an original's size, so none is read.
  std::vector<std::string> withoutSizes = files.calls;
  std::erase_if(withoutSizes, [](const std::string& call) { return call.starts_with("size "); });
  EXPECT_EQ(withoutSizes, expected);
  EXPECT_EQ(files.files.at(Actors + "back1\\back.txt").content, std::string(1, '\0'));
  EXPECT_EQ(files.files.at(Actors + "back1\\Niobe_Costume_x.dcx").content,
            "original Niobe_Costume_x.dcx");
  EXPECT_EQ(files.files.at(Actors + "back1\\originals.sha256").content,
            recordOf(NiobeFiles, [](std::string_view name) { return "original " + std::string{name}; }));
}

TEST_F(BackupTest, AHeroWhoseBackupIsWholeIsLeftAlone) {
  struct Case {
    const char* whole;
    const char* backedUp;
  };
  for (const Case& c : {Case{"back", "back1"}, Case{"back1", "back"}}) {
    SCOPED_TRACE(c.whole);
    files.calls.clear();
    files.folders.erase(Actors + "back");
    files.folders.erase(Actors + "back1");
    std::erase_if(files.files, [](const auto& file) { return file.first.find("\\back") != std::string::npos; });
    files.folders.insert(Actors + c.whole);
    // Only the marker's presence counts, whatever it holds.
    files.files[Actors + c.whole + "\\back.txt"] = FakeFile{""};
    const HeroFiles& hero = std::string_view{c.whole} == "back" ? GhostFiles : NiobeFiles;
    for (int i = 1; i <= hero.costumeCount; ++i) {
      files.files[Actors + c.whole + "\\" + std::string{hero.costume(i)}] = FakeFile{"kept"};
    }
    files.files[Actors + c.whole + "\\originals.sha256"] =
        FakeFile{recordOf(hero, [](std::string_view) { return std::string{"kept"}; })};

    backUpOriginals();

    EXPECT_EQ(files.callsOf("create-shared"),
              std::vector<std::string>{Actors + c.backedUp + "\\back.txt"});
    // Beside the whole backup, only the other's second record is made.
    const std::string othersRecord = Actors + c.whole + "\\" + c.backedUp + "-originals.sha256.partial";
    for (const auto& created : files.callsOf("create")) {
      EXPECT_TRUE(created.starts_with(Actors + c.backedUp + "\\") || created == othersRecord) << created;
    }
  }
}

// Whatever state a backup folder is left in, a start never overwrites a
// backup copy that exists and makes every one that is missing from the
// costume in place, which is still the original.
TEST_F(BackupTest, AStartKeepsEveryBackupCopyAndCompletesTheMissingOnes) {
  struct Case {
    const char* state;
    bool keepMarker;
    int firstMissingCopy;  // copies from this one on were never made
  };
  for (const Case& c : {Case{"marker removed after a swap", false, 7},
                        Case{"backup cut short after the third copy", true, 4},
                        Case{"marker written, no copy made", true, 1},
                        Case{"marker removed and backup cut short", false, 2}}) {
    SCOPED_TRACE(c.state);
    files.files.clear();
    files.folders.insert(Actors + "back");
    files.folders.insert(Actors + "back1");
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      const std::string folder = Actors + std::string{hero.backupFolder};
      if (c.keepMarker) files.files[folder + "back.txt"] = FakeFile{""};
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        // With firstMissingCopy 4, copies 1 to 3 exist and their costumes in place are Neo, while
        // costume 4 onwards is still original and has no copy. Making an existing copy again would
        // store Neo's content and fail the check below.
        if (i < c.firstMissingCopy) {
          // Copied, then the player dressed the hero as Neo.
          files.files[folder + name] = FakeFile{"original " + name};
          files.files[Actors + name] = FakeFile{"model neo.dcx"};
        } else {
          files.files[Actors + name] = FakeFile{"original " + name};
        }
      }
    }

    // Copies without a record: the record is made from them, and the player told.
    if (c.firstMissingCopy > 1) {
      EXPECT_THROW(backUpOriginals(), EReport);
    } else {
      backUpOriginals();
    }

    // These checks also run after a thrown EReport, so the report must not keep either hero's
    // backup from being completed.
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      const std::string folder = Actors + std::string{hero.backupFolder};
      EXPECT_TRUE(files.files.contains(folder + "back.txt"));
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        EXPECT_EQ(files.files.at(folder + name).content, "original " + name);
      }
    }
  }
}

// The table's words, then what refused: the backup folder where a folder
// on the path is missing (the actors folder has files), else the marker.
TEST_F(BackupTest, AFailedMarkerWriteRaisesTheInOutErrorAndStopsTheBackup) {
  const std::string marker = "\nThe file \"full:" + Actors + "back\\back.txt\" could not be written.";
  struct Case {
    SystemError code;
    std::string message;
  };
  for (const Case& c : {Case{2, "File not found." + marker},
                        Case{3, "Invalid filename.\nThe folder \"full:" + Actors + "back\" could not be made."},
                        Case{4, "Too many open files." + marker}, Case{5, "File access denied." + marker},
                        Case{101, "Disk full." + marker}, Case{112, "I/O error 112." + marker}}) {
    SCOPED_TRACE(c.message);
    files.calls.clear();
    files.createFailure[Actors + "back\\back.txt"] = c.code;
    try {
      backUpOriginals();
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.code(), c.code);
      EXPECT_EQ(error.what(), c.message);
    }
    EXPECT_TRUE(files.callsOf("create").empty());
    EXPECT_TRUE(files.callsOf("exists").size() == 1);
  }
}

TEST_F(BackupTest, AMissingCostumeStopsTheFirstBackupAtThatCopy) {
  files.files.erase(Actors + "Ghost_Costume03.dcx");
  EXPECT_THROW(backUpOriginals(), EFOpenError);
  EXPECT_EQ(files.callsOf("replace"),
            (std::vector<std::string>{Actors + "back\\Ghost_Costume01.dcx", Actors + "back\\Ghost_Costume02.dcx",
                                      Actors + "back\\originals.sha256"}));
  EXPECT_TRUE(files.files.contains(Actors + "back\\back.txt"));
  EXPECT_FALSE(files.folders.contains(Actors + "back1"));
  // The next start completes Ghost's backup without the costume the game
  // lacks, which it does not report again, and backs up Niobe.
  files.calls.clear();
  backUpOriginals();
  EXPECT_EQ(files.callsOf("create-shared"), std::vector<std::string>{Actors + "back1\\back.txt"});
  EXPECT_FALSE(files.files.contains(Actors + "back\\Ghost_Costume03.dcx"));
  EXPECT_TRUE(files.files.contains(Actors + "back\\Ghost_Costume04.dcx"));
  EXPECT_TRUE(files.files.contains(Actors + "back1\\Niobe_Costume05.dcx"));
}

// A path made for the call is gone once the object is built: each object
// keeps its own copy. Under AddressSanitizer a kept reference to the
// temporary is a read of a dead string.
TEST_F(BackupTest, ModelsAndBackupKeepTheirOwnActorsPathWhenGivenATemporary) {
  files.files[Actors + "neo.dcx"] = FakeFile{"neo's bytes"};
  files.files[Actors + "Ghost_Costume01.dcx"] = FakeFile{"neo's bytes"};
  CopyStep copyStep{files, messages};
  SetAside setAside{files, messages, copyStep};
  Report report;

  ModelFingerprints models{files, copyStep, std::string{Actors}};
  HeroBackup backup{files, copyStep, models, setAside, std::string{Actors}, GhostFiles, report};

  EXPECT_EQ(backup.costumePath(1), Actors + "Ghost_Costume01.dcx");
  EXPECT_TRUE(models.holdAModel(copyStep.fingerprintOf(backup.costumePath(1))));
  EXPECT_TRUE(models.writtenAsAModel(Actors + "Ghost_Costume01.dcx"));
}

// The marker is made letting others read and write along, written in one
// call and closed; whichever of the three fails gives its code, and a byte
// the system did not take gives the short write's code, not a full disk's.
TEST_F(BackupTest, TheMarkerIsOneZeroByteAndEachStepOfItsWritingGivesItsOwnCode) {
  const std::string marker = Actors + "back\\back.txt";
  struct Case {
    const char* failing;
    std::map<std::string, SystemError> FakeFileSystem::*failure;
    SystemError code;
  };
  for (const Case& c : {Case{"the create", &FakeFileSystem::createFailure, AccessDenied},
                        Case{"the write", &FakeFileSystem::writeFailure, CrcError},
                        Case{"the close", &FakeFileSystem::closeFailure, DiskFull}}) {
    SCOPED_TRACE(c.failing);
    FakeFileSystem failing = files;
    (failing.*c.failure)[marker] = c.code;
    CostumeManager failingManager{failing, messages, game};
    try {
      failingManager.backUpOriginals(Game + "Qorvel.exe");
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.code(), c.code);
    }
    EXPECT_EQ(failing.callsOf("create-shared"), std::vector<std::string>{marker});
    EXPECT_TRUE(failing.callsOf("create").empty());
    EXPECT_EQ(failing.openNow, 0);
  }

  FakeFileSystem cutShort = files;
  cutShort.shortWriteAt[marker] = 0;
  CostumeManager cutShortManager{cutShort, messages, game};
  try {
    cutShortManager.backUpOriginals(Game + "Qorvel.exe");
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.code(), texts::ShortWriteCode);
  }
  EXPECT_EQ(cutShort.files.at(marker).content, "");

  backUpOriginals();
  EXPECT_EQ(files.files.at(marker).content, std::string(1, '\0'));
  EXPECT_EQ(files.openNow, 0);
}

}  // namespace
}  // namespace qorvel::testing
