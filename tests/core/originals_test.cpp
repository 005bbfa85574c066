// Nothing but a costume's true original is ever kept or restored as one,
// whatever happens to the backup folders between starts.
#include <gtest/gtest.h>

#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/messages.h"
#include "tests/core/failure_of.h"
#include "tests/core/fake_file_system.h"
#include "tests/core/fake_game.h"
#include "tests/core/backup_copy_damages.h"
#include "tests/core/fixed_lists.h"
#include "tests/core/records.h"

namespace qorvel::testing {
namespace {

const std::string Actors = "C:\\Game\\actors\\";
constexpr int Restore = -1;
constexpr int Neo = 1;
constexpr int Morpheus = 2;

std::string original(std::string_view costume) { return "original " + std::string{costume}; }
std::string model(std::size_t k) { return "model " + std::string{ModelFiles[k]}; }

class OriginalsTest : public ::testing::Test {
 protected:
  OriginalsTest() {
    files.folders = {"C:", "C:\\Game", "C:\\Game\\actors"};
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) {
        files.files[Actors + std::string{hero.costume(i)}] = FakeFile{original(hero.costume(i))};
      }
    }
    for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
      files.files[Actors + std::string{ModelFiles[k]}] = FakeFile{model(k)};
    }
  }

  // One start of the tool: a new process, which knows only what is on disk.
  void start() { manager = std::make_unique<CostumeManager>(files, messages, game); manager->backUpOriginals("C:\\Game\\Qorvel.exe"); }
  void run(int ghost, int niobe) {
    FixedLists lists{ghost, niobe};
    manager->okAndPlay(lists);
  }
  std::string& content(const std::string& relative) { return files.files.at(Actors + relative).content; }

  // No backup copy and no recorded original is ever a model's bytes, and,
  // unless the player removed an original's only copy or the game lacked
  // it, every original is still on disk, in place or in its backup folder.
  enum class Originals { OnDisk, NotAllThere };
  void expectNoModelKept(Originals originals = Originals::OnDisk) {
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      const std::string folder{hero.backupFolder};
      const auto recordFile = files.files.find(Actors + folder + "originals.sha256");
      const OriginalsRecord record =
          OriginalsRecord::parse(recordFile == files.files.end() ? "" : recordFile->second.content);
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        const auto copy = files.files.find(Actors + folder + name);
        for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
          EXPECT_FALSE(copy != files.files.end() && copy->second.content == model(k)) << name;
          EXPECT_NE(record.find(name), fingerprintOf(model(k))) << name;
        }
        const bool inPlace = files.files.contains(Actors + name) && content(name) == original(name);
        const bool kept = copy != files.files.end() && copy->second.content == original(name);
        if (originals == Originals::OnDisk) {
          EXPECT_TRUE(inPlace || kept) << name << " is lost";
        }
      }
    }
  }

  FakeFileSystem files;
  CountingMessageStep messages;
  FakeGame game;
  std::unique_ptr<CostumeManager> manager;
};

std::string notOriginalsBox(const std::vector<std::string>& costumes) {
  std::vector<std::string> fullPaths;
  for (const auto& costume : costumes) fullPaths.push_back("full:" + Actors + costume);
  return texts::notOriginalsMessage(fullPaths);
}

// Ghost wears Neo; then his backup loses a copy, or the whole folder goes.
// The next start keeps none of Neo's copies as an original and says so; a
// restore never puts Neo back as the original.
TEST_F(OriginalsTest, AModelInPlaceIsNeverKeptWhateverTheBackupLost) {
  struct Case {
    const char* lost;
    std::vector<std::string> notKept;
    std::string restoreFailure;
  };
  const Case cases[] = {
      {"one backup copy", {"Ghost_Costume01.dcx"},
       message(texts::CannotOpenFile, "full:C:\\Game\\actors\\back\\Ghost_Costume01.dcx", "System text 2")},
      {"the whole backup folder",
       {"Ghost_Costume01.dcx", "Ghost_Costume02.dcx", "Ghost_Costume03.dcx", "Ghost_Costume04.dcx",
        "Ghost_Costume04b.dcx", "Ghost_Costume05.dcx"},
       message(texts::CannotOpenFile, "full:C:\\Game\\actors\\back\\Ghost_Costume01.dcx", "System text 2")},
  };
  const FakeFileSystem fresh = files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lost);
    files = fresh;
    start();
    run(Neo, Restore);
    if (c.notKept.size() == 1) {
      files.files.erase(Actors + "back\\Ghost_Costume01.dcx");
    } else {
      std::erase_if(files.files, [](const auto& file) { return file.first.starts_with(Actors + "back\\"); });
      files.folders.erase(Actors + "back");
    }

    EXPECT_EQ(failureOf<ENotOriginals>([&] { start(); }), notOriginalsBox(c.notKept));
    EXPECT_EQ(failureOf<EFOpenError>([&] { run(Restore, Restore); }), c.restoreFailure);
    EXPECT_EQ(content("Ghost_Costume01.dcx"), model(Neo));
    // Another model over Neo loses nothing, so it is allowed.
    run(Morpheus, Restore);
    EXPECT_EQ(content("Ghost_Costume01.dcx"), model(Morpheus));
    expectNoModelKept(Originals::NotAllThere);
  }
}

// A costume the game folder lacks at the first start, then written by a
// swap, is a model's copy at the next start: it is not "completed" into
// the backup as an original.
TEST_F(OriginalsTest, ACostumeFirstWrittenByASwapIsNotKeptAsItsOriginal) {
  files.files.erase(Actors + "Ghost_Costume03.dcx");
  EXPECT_THROW(start(), EFOpenError);
  // Niobe's backup was never made: her half stops, Ghost's is done.
  EXPECT_THROW(run(Neo, Neo), EFCreateError);
  EXPECT_EQ(content("Ghost_Costume03.dcx"), model(Neo));

  EXPECT_EQ(failureOf<ENotOriginals>([&] { start(); }), notOriginalsBox({"Ghost_Costume03.dcx"}));
  EXPECT_FALSE(files.files.contains(Actors + "back\\Ghost_Costume03.dcx"));
  EXPECT_EQ(content("back1\\Niobe_Costume06.dcx"), original("Niobe_Costume06.dcx"));
  expectNoModelKept(Originals::NotAllThere);
}

// A backup copy cut short or changed never replaces the costume in place;
// the run stops at it, with the files before it done.
TEST_F(OriginalsTest, ADamagedBackupCopyIsRefusedAndTheCostumeStaysAsItIs) {
  start();
  run(Neo, Restore);
  const FakeFileSystem dressed = files;
  for (const BackupCopyDamage& c : BackupCopyDamages) {
    SCOPED_TRACE(c.name);
    files = dressed;
    c.apply(content("back\\Ghost_Costume03.dcx"));
    start();

    EXPECT_EQ(failureOf<EDamagedBackupCopy>([&] { run(Restore, Restore); }),
              message(texts::DamagedBackupCopy, "full:C:\\Game\\actors\\back\\Ghost_Costume03.dcx"));
    EXPECT_EQ(content("Ghost_Costume02.dcx"), original("Ghost_Costume02.dcx"));
    EXPECT_EQ(content("Ghost_Costume03.dcx"), model(Neo));
    EXPECT_FALSE(files.files.contains(Actors + "Ghost_Costume03.dcx.partial"));
  }

  // The case as a player meets it: the lists untouched, the original still in place.
  files = dressed;
  run(Restore, Restore);
  content("back\\Ghost_Costume01.dcx").clear();
  EXPECT_THROW(run(Restore, Restore), EDamagedBackupCopy);
  EXPECT_EQ(content("Ghost_Costume01.dcx"), original("Ghost_Costume01.dcx"));
}

// A game folder backed up before records existed gets them at its next
// start from its copies, without a costume read or a copy written; after
// that a start reads nothing but the records.
TEST_F(OriginalsTest, AnOldBackupGetsItsRecordAndThenNoStartReadsACostume) {
  start();
  run(Neo, Morpheus);
  files.files.erase(Actors + "back\\originals.sha256");
  files.files.erase(Actors + "back1\\originals.sha256");
  const FakeFileSystem old = files;
  files.calls.clear();

  start();
  for (const auto& opened : files.callsOf("open")) {
    EXPECT_TRUE(opened.find("\\back") != std::string::npos) << opened;
  }
  for (const auto& created : files.callsOf("create")) {
    EXPECT_TRUE(created.ends_with("originals.sha256.partial")) << created;
  }
  EXPECT_EQ(content("back\\originals.sha256"), recordOf(GhostFiles, original));
  EXPECT_EQ(content("back1\\originals.sha256"), recordOf(NiobeFiles, original));
  for (const auto& [path, file] : old.files) EXPECT_EQ(files.files.at(path).content, file.content) << path;

  files.calls.clear();
  start();
  EXPECT_EQ(files.callsOf("open"), (std::vector<std::string>{Actors + "back\\originals.sha256",
                                                             Actors + "back1\\originals.sha256"}));
  EXPECT_TRUE(files.callsOf("create").empty());
}

// With its copy gone, a costume that is neither its recorded original nor
// a model's copy (a mod, say) is never overwritten.
TEST_F(OriginalsTest, ASwapNeverOverwritesACostumeWhoseOriginalIsNotKept) {
  start();
  files.files.erase(Actors + "back\\Ghost_Costume02.dcx");
  content("Ghost_Costume02.dcx") = "a mod's costume";
  EXPECT_EQ(failureOf<ENotOriginals>([&] { start(); }), notOriginalsBox({"Ghost_Costume02.dcx"}));

  EXPECT_EQ(failureOf<EOriginalNotKept>([&] { run(Neo, Neo); }),
            message(texts::OriginalNotKept, "full:C:\\Game\\actors\\Ghost_Costume02.dcx"));
  EXPECT_EQ(content("Ghost_Costume01.dcx"), model(Neo));
  EXPECT_EQ(content("Ghost_Costume02.dcx"), "a mod's costume");
  EXPECT_EQ(content("Ghost_Costume03.dcx"), original("Ghost_Costume03.dcx"));

  // Put back from the disc, it is kept again at the next start.
  content("Ghost_Costume02.dcx") = original("Ghost_Costume02.dcx");
  start();
  EXPECT_EQ(content("back\\Ghost_Costume02.dcx"), original("Ghost_Costume02.dcx"));
  expectNoModelKept();
}

}  // namespace
}  // namespace qorvel::testing
