#include "costumes/backup.h"

#include <gtest/gtest.h>

#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/fake_file_system.h"
#include "tests/core/fake_game.h"

namespace qorvel::testing {
namespace {

const std::string Game = "C:\\Games\\Enter the Matrix\\";
const std::string Actors = Game + "actors\\";

class BackupTest : public ::testing::Test {
 protected:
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

  void formCreate() { manager.FormCreate(Game + "Qorvel.exe"); }

  FakeFileSystem files;
  CountingMessageStep messages;
  FakeGame game;
  CostumeManager manager{files, messages, game};
};

TEST_F(BackupTest, FirstStartBacksUpGhostThenNiobeInTableOrder) {
  formCreate();

  EXPECT_EQ(manager.ActorsPath(), Actors);
  EXPECT_FALSE(manager.PlayGame());
  std::vector<std::string> expected = {
      "exists " + Actors + "back\\back.txt", "folder " + Actors + "back",
      "marker " + Actors + "back\\back.txt"};
  for (int i = 1; i <= 6; ++i) {
    const std::string name{GhostCostumes[static_cast<std::size_t>(i)]};
    expected.push_back("open " + Actors + name);
    expected.push_back("create " + Actors + "back\\" + name + ".partial");
    expected.push_back("flush " + Actors + "back\\" + name + ".partial");
    expected.push_back("replace " + Actors + "back\\" + name);
  }
  expected.insert(expected.end(), {"exists " + Actors + "back1\\back.txt",
                                   "folder " + Actors + "back1",
                                   "marker " + Actors + "back1\\back.txt"});
  for (int i = 1; i <= 8; ++i) {
    const std::string name{NiobeCostumes[static_cast<std::size_t>(i)]};
    expected.push_back("open " + Actors + name);
    expected.push_back("create " + Actors + "back1\\" + name + ".partial");
    expected.push_back("flush " + Actors + "back1\\" + name + ".partial");
    expected.push_back("replace " + Actors + "back1\\" + name);
  }
  EXPECT_EQ(files.calls, expected);
  EXPECT_EQ(files.files.at(Actors + "back1\\back.txt").content, std::string(1, '\0'));
  EXPECT_EQ(files.files.at(Actors + "back1\\Niobe_Costume_x.dcx").content,
            "original Niobe_Costume_x.dcx");
}

TEST_F(BackupTest, AHeroWhoseMarkerIsFoundIsLeftAlone) {
  struct Case {
    const char* marker;
    const char* backedUp;
  };
  for (const Case& c : {Case{"back", "back1"}, Case{"back1", "back"}}) {
    SCOPED_TRACE(c.marker);
    files.calls.clear();
    files.folders.erase(Actors + "back");
    files.folders.erase(Actors + "back1");
    std::erase_if(files.files, [](const auto& file) { return file.first.find("\\back") != std::string::npos; });
    files.folders.insert(Actors + c.marker);
    files.files[Actors + c.marker + "\\back.txt"] = FakeFile{""};

    formCreate();

    EXPECT_EQ(files.callsOf("marker"),
              std::vector<std::string>{Actors + c.backedUp + "\\back.txt"});
    for (const auto& created : files.callsOf("create")) {
      EXPECT_TRUE(created.starts_with(Actors + c.backedUp + "\\")) << created;
    }
  }
}

TEST_F(BackupTest, AFailedMarkerWriteRaisesTheInOutErrorAndStopsTheBackup) {
  struct Case {
    SystemError code;
    const char* message;
  };
  for (const Case& c : {Case{2, "File not found"}, Case{3, "Invalid filename"},
                        Case{4, "Too many open files"}, Case{5, "File access denied"},
                        Case{101, "Disk full"}, Case{112, "I/O error 112"}}) {
    SCOPED_TRACE(c.message);
    files.calls.clear();
    files.markerFailure[Actors + "back\\back.txt"] = c.code;
    try {
      formCreate();
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.code(), c.code);
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_TRUE(files.callsOf("create").empty());
    EXPECT_TRUE(files.callsOf("exists").size() == 1);
  }
}

TEST_F(BackupTest, AMissingCostumeStopsTheBackupAtThatCopy) {
  files.files.erase(Actors + "Ghost_Costume03.dcx");
  EXPECT_THROW(formCreate(), EFOpenError);
  EXPECT_EQ(files.callsOf("create").size(), 2u);
  EXPECT_TRUE(files.files.contains(Actors + "back\\back.txt"));
  EXPECT_FALSE(files.folders.contains(Actors + "back1"));
  // The marker now stands: the next start leaves Ghost alone.
  files.calls.clear();
  formCreate();
  EXPECT_EQ(files.callsOf("marker"), std::vector<std::string>{Actors + "back1\\back.txt"});
}

}  // namespace
}  // namespace qorvel::testing
