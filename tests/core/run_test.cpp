#include <gtest/gtest.h>

#include <functional>

#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/failure_of.h"
#include "tests/core/messages.h"
#include "tests/core/fake_file_system.h"
#include "tests/core/fake_game.h"
#include "tests/core/records.h"
#include "tests/core/test_window.h"

namespace qorvel::testing {
namespace {

class RunTest : public ::testing::Test {
 protected:
  RunTest() {
    files.folders = {"C:", "C:\\Game", "C:\\Game\\actors", "C:\\Game\\actors\\back",
                     "C:\\Game\\actors\\back1"};
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        // Worn as Qorvel dresses a hero: Neo's bytes, with his model's time.
        files.files[GameActors + name] = FakeFile{"model neo.dcx"};
        files.files[GameActors + std::string{hero.backupFolder} + name] = FakeFile{"original " + name};
      }
      files.files[GameActors + std::string{hero.backupFolder} + "back.txt"] = FakeFile{std::string(1, '\0')};
      files.files[GameActors + std::string{hero.backupFolder} + "originals.sha256"] =
          FakeFile{recordOf(hero, [](std::string_view name) { return "original " + std::string{name}; })};
    }
    for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
      const std::string name{ModelFiles[k]};
      files.files[GameActors + name] = FakeFile{"model " + name};
    }
    manager.backUpOriginals("C:\\Game\\Qorvel.exe");
    files.calls.clear();
    messages.steps.clear();
    window.onItemRead = [this](Hero) { readAfterCreates.push_back(files.callsOf("create").size()); };
  }

  std::string content(std::string_view name) { return files.files.at(GameActors + std::string{name}).content; }

  // The copies made whole, "source > destination", relative to the actors
  // folder.
  std::vector<std::string> copies() const {
    std::vector<std::string> pairs;
    std::string source;
    // The log has no line that names both ends of a copy, so each "replace" is paired with the
    // latest "open" before it. A copy that fails before its replace is left out, and a file
    // written from memory is shown with whatever was opened last. 5 and 8 are the lengths of "open
    // " and "replace ".
    for (const auto& call : files.calls) {
      if (call.starts_with("open ")) source = call.substr(5 + GameActors.size());
      if (call.starts_with("replace ")) pairs.push_back(source + " > " + call.substr(8 + GameActors.size()));
    }
    return pairs;
  }

  void clickOkAndPlay() { manager.okAndPlay(window); }

  FakeFileSystem files;
  CountingMessageStep messages;
  FakeGame game;
  CostumeManager manager{files, messages, game};
  TestWindow window;
  std::vector<std::size_t> readAfterCreates;  // how many copies preceded each read of a list
};

TEST_F(RunTest, NothingSelectedRestoresBothHeroesThenStartsTheGame) {
  clickOkAndPlay();

  std::vector<std::string> expected;
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      expected.push_back(std::string{hero.backupFolder} + name + " > " + name);
    }
  }
  EXPECT_EQ(copies(), expected);
  EXPECT_EQ(content("Niobe_Costume05.dcx"), "original Niobe_Costume05.dcx");
  EXPECT_EQ(readAfterCreates, (std::vector<std::size_t>{0, 6}));
  EXPECT_EQ(game.starts, 1);
  EXPECT_EQ(window.ended, 1);
}

TEST_F(RunTest, NeoForGhostAndNiobeAsHerself) {
  window.ghost = 1;
  window.niobe = 0;
  clickOkAndPlay();

  const auto made = copies();
  // Six for Ghost and eight for Niobe. This must be an ASSERT, as the loop below indexes the list.
  ASSERT_EQ(made.size(), 14u);
  for (int i = 1; i <= 6; ++i) {
    // The costume table counts from 1 and the copies from 0: made[0] goes with GhostCostumes[1].
    EXPECT_EQ(made[static_cast<std::size_t>(i - 1)],
              "neo.dcx > " + std::string{GhostCostumes[static_cast<std::size_t>(i)]});
  }
  EXPECT_EQ(content("Ghost_Costume04b.dcx"), "model neo.dcx");
  EXPECT_EQ(content("Niobe_Costume06.dcx"), "original Niobe_Costume06.dcx");
  EXPECT_EQ(game.starts, 1);
}

// The costumes stay as chosen; the player reads why the game did not come
// before the application ends.
TEST_F(RunTest, AGameThatCannotStartIsShownBeforeTheApplicationEnds) {
  window.ghost = 1;
  game.failure = message(texts::CannotStartTheGame, "C:\\Game\\matrix.exe", "System text 2");
  clickOkAndPlay();

  EXPECT_EQ(content("Ghost_Costume05.dcx"), "model neo.dcx");
  EXPECT_EQ(content("Niobe_Costume05.dcx"), "original Niobe_Costume05.dcx");
  EXPECT_EQ(window.seen(), (std::vector<std::string>{game.failure, "end"}));
  EXPECT_EQ(game.starts, 1);
}

TEST_F(RunTest, TheSameCharacterForBothHeroesOnlyReadsItsModel) {
  window.ghost = 9;
  window.niobe = 9;
  clickOkAndPlay();

  // Each record, then its second copy in the other hero's folder.
  std::vector<std::string> expected{GameActors + "back\\originals.sha256", GameActors + "back1\\back-originals.sha256"};
  expected.insert(expected.end(), 6, GameActors + "AgentSmith.dcx");
  expected.push_back(GameActors + "back1\\originals.sha256");
  expected.push_back(GameActors + "back\\back1-originals.sha256");
  expected.insert(expected.end(), 8, GameActors + "AgentSmith.dcx");
  EXPECT_EQ(files.callsOf("open"), expected);
  EXPECT_EQ(content("AgentSmith.dcx"), "model AgentSmith.dcx");
  EXPECT_EQ(content("Niobe_Costume_x.dcx"), "model AgentSmith.dcx");
}

// A missing model, as the logic has it: the copies made before the
// failure, its message, and whether "Exit" then starts the game. The
// system's own words and real files are shown in
// tests/win32/run_on_windows_test.cpp, the box and the window that stays in
// tests/gui/missing_model.sh.
TEST_F(RunTest, AMissingModelStopsTheRunAndExitStartsTheGameOnlyIfGhostWasDressed) {
  struct Case {
    std::string_view what;
    int ghost;
    int niobe;
    std::string missing;
    std::vector<TestWindow::ItemRead> listsRead;  // a hero's list is read as the hero is dressed
    std::vector<std::string> copies;  // made before the failure, each begun one whole
    std::string ghostCostume05;
    bool playGame;  // and so the game starts on "Exit"
  };
  std::vector<std::string> ghostAsTrinity;
  for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
    ghostAsTrinity.push_back("Trinity_zen.dcx > " + std::string{GhostFiles.costume(i)});
  }
  const Case cases[] = {
      {"Ghost's model", Morpheus, NothingSelected, "Morpheus_coat.dcx", {{Hero::Ghost, Morpheus}}, {},
       "model neo.dcx", false},
      {"Niobe's model, after Ghost's swap", 3, 4, "Axel.dcx", {{Hero::Ghost, 3}, {Hero::Niobe, 4}}, ghostAsTrinity,
       "model Trinity_zen.dcx", true},
  };
  const FakeFileSystem fresh = files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files = fresh;
    CostumeManager run{files, messages, game};
    run.backUpOriginals("C:\\Game\\Qorvel.exe");
    files.files.erase(GameActors + c.missing);
    files.calls.clear();
    TestWindow lists{c.ghost, c.niobe};
    const int startsBefore = game.starts;

    EXPECT_EQ(failureOf<EFOpenError>([&] { run.okAndPlay(lists); }),
              message(texts::CannotOpenFile, "full:" + GameActors + c.missing, "System text 2"));
    EXPECT_EQ(lists.itemsRead, c.listsRead);
    EXPECT_EQ(copies(), c.copies);
    EXPECT_EQ(files.callsOf("create").size(), c.copies.size());
    EXPECT_EQ(content("Ghost_Costume05.dcx"), c.ghostCostume05);
    EXPECT_EQ(content("Niobe_Costume06.dcx"), "model neo.dcx");
    EXPECT_EQ(run.playGame(), c.playGame);
    EXPECT_EQ(lists.ended, 0);
    EXPECT_EQ(game.starts, startsBefore);

    run.close(lists);  // "Exit"
    EXPECT_EQ(game.starts - startsBefore, c.playGame ? 1 : 0);
    EXPECT_EQ(lists.ended, 1);
  }
}

// A restore goes past a costume whose backup copy is missing, and names it
// at the end; Ghost's restore sets playGame after each costume it puts back.
// A failure that would recur for every file stops the run at the first.
TEST_F(RunTest, ARestoreGoesPastACopyMissingFromTheBackupButStopsAtAHeldCostume) {
  // Just one of missing and held is set in each case; the other is null.
  struct Case {
    const char* missing;
    const char* held;
    std::size_t copiesMade;
    bool playGame;
  };
  // A missing copy costs one of the 14 restores, whichever hero it belongs to. A held first
  // costume stops the run at 0 copies with playGame unset; a held third one stops it after two,
  // with playGame set.
  for (const Case& c : {Case{"back\\Ghost_Costume01.dcx", nullptr, 13, true},
                        Case{"back1\\Niobe_Costume01.dcx", nullptr, 13, true},
                        Case{nullptr, "Ghost_Costume01.dcx", 0, false},
                        Case{nullptr, "Ghost_Costume03.dcx", 2, true}}) {
    SCOPED_TRACE(c.missing != nullptr ? c.missing : c.held);
    FakeFileSystem fresh = files;
    // A manager of its own gives each case a playGame that is still false. Its start comes before
    // the damage, as a start would itself report a costume that is neither kept nor its recorded
    // original.
    CostumeManager run{files, messages, game};
    run.backUpOriginals("C:\\Game\\Qorvel.exe");
    if (c.missing != nullptr) files.files.erase(GameActors + c.missing);
    if (c.held != nullptr) files.heldElsewhere.insert(GameActors + c.held);
    files.calls.clear();

    if (c.missing != nullptr) {
      EXPECT_EQ(failureOf<EReport>([&] { run.okAndPlay(window); }),
                texts::withFullStop(texts::notRestoredMessage(
                    {{texts::BackupCopyMissing, "full:" + GameActors + c.missing}})));
    } else {
      EXPECT_THROW(run.okAndPlay(window), EFCreateError);
    }
    EXPECT_EQ(copies().size(), c.copiesMade);
    EXPECT_EQ(run.playGame(), c.playGame);
    EXPECT_EQ(window.ended, 0);
    // Assigning to the same object also clears heldElsewhere, and the managers go on using it.
    files = fresh;
  }
}

// A backup that stopped midway, before its record and its second copy were
// written, still counts as made; the swap keeps each original that the
// backup lacks before it overwrites it and makes the record from the
// copies, without a word: no record was lost.
TEST_F(RunTest, ASwapFirstKeepsAnOriginalThatTheBackupLacks) {
  files.files.erase(GameActors + "back\\Ghost_Costume03.dcx");
  files.files.erase(GameActors + "back1\\back-originals.sha256");
  files.files[GameActors + "Ghost_Costume03.dcx"].content = "original Ghost_Costume03.dcx";
  files.files.erase(GameActors + "back\\originals.sha256");
  window.ghost = 1;
  window.niobe = 1;
  clickOkAndPlay();
  EXPECT_TRUE(manager.playGame());

  const auto made = copies();
  ASSERT_EQ(made.size(), 17u);
  EXPECT_EQ(made[2], "Ghost_Costume03.dcx > back\\Ghost_Costume03.dcx");
  EXPECT_EQ(made[3], "neo.dcx > Ghost_Costume03.dcx");
  EXPECT_EQ(made[7], "neo.dcx > back\\originals.sha256");
  EXPECT_EQ(made[8], "neo.dcx > back1\\back-originals.sha256");
  EXPECT_EQ(content("back\\Ghost_Costume03.dcx"), "original Ghost_Costume03.dcx");
  EXPECT_EQ(content("back\\originals.sha256"),
            recordOf(GhostFiles, [](std::string_view name) { return "original " + std::string{name}; }));
}

TEST_F(RunTest, AnOriginalThatCannotBeKeptIsNotOverwritten) {
  files.files.erase(GameActors + "back1\\Niobe_Costume01.dcx");
  files.files[GameActors + "Niobe_Costume01.dcx"].content = "original Niobe_Costume01.dcx";
  files.readOnly.insert(GameActors + "back1\\Niobe_Costume01.dcx.partial");
  window.ghost = 1;
  window.niobe = 1;
  EXPECT_THROW(clickOkAndPlay(), EFCreateError);
  EXPECT_EQ(content("Niobe_Costume01.dcx"), "original Niobe_Costume01.dcx");
  EXPECT_EQ(content("Niobe_Costume_x.dcx"), "model neo.dcx");
}

// During a run the copy step lets clicks through: a second "Ok and play" is
// ignored and a close waits for the run's end.
TEST_F(RunTest, RequestsDuringARunNeverOverlapItOrStartTheGameMidway) {
  window.ghost = 5;
  messages.onStep = [&](std::size_t step) {
    if (step != 3) return;
    manager.okAndPlay(window);
    manager.close(window);
    EXPECT_EQ(game.starts, 0);
    EXPECT_EQ(window.ended, 0);
  };
  clickOkAndPlay();

  EXPECT_EQ(copies().size(), 14u);
  EXPECT_EQ(readAfterCreates.size(), 2u);
  EXPECT_EQ(game.starts, 1);
  EXPECT_EQ(window.ended, 1);
}

TEST_F(RunTest, ACloseRequestedDuringARunThatFailsIsCarriedOutAfterIt) {
  window.ghost = 5;
  window.niobe = 6;
  files.files.erase(GameActors + "Twin01.dcx");
  messages.onStep = [&](std::size_t step) {
    if (step == 2) manager.close(window);
  };
  clickOkAndPlay();
  // The error box first: a quit posted before it would end the box unseen.
  const std::vector<std::string> expected{
      message(texts::CannotOpenFile, "full:" + GameActors + "Twin01.dcx", "System text 2"), "end"};
  EXPECT_EQ(window.seen(), expected);
  EXPECT_EQ(game.starts, 1);  // Ghost's swap had set playGame

  manager.close(window);
  EXPECT_EQ(game.starts, 1);
  EXPECT_EQ(window.ended, 1);
}

// A held file is waited for as a copy runs: "Exit" clicked during the wait
// is carried out once the run has ended, and a second "Ok and play" is
// ignored.
TEST_F(RunTest, AnExitClickedWhileAHeldFileIsWaitedForIsCarriedOutAfterTheRun) {
  window.ghost = 5;
  files.heldForTries[GameActors + "Ghost_Costume02.dcx"] = 3;
  messages.onPause = [&](std::size_t pause) {
    if (pause != 1) return;
    manager.okAndPlay(window);
    manager.close(window);
    EXPECT_EQ(window.ended, 0);
  };
  clickOkAndPlay();

  EXPECT_EQ(messages.pauses, (std::vector<std::uint32_t>{10, 20, 40}));
  EXPECT_EQ(copies().size(), 14u);
  EXPECT_EQ(content("Ghost_Costume02.dcx"), "model Abel.dcx");
  EXPECT_EQ(game.starts, 1);
  EXPECT_EQ(window.ended, 1);
}

// Where the actors folder lets no new file be made while its costumes may
// be written, a swap and a restore write each costume in place: its
// original is safe in the backup.
TEST_F(RunTest, AnActorsFolderThatRefusesNewFilesStillGetsItsCostumes) {
  files.refuseNewFilesIn.insert("C:\\Game\\actors");
  window.ghost = 4;
  clickOkAndPlay();

  EXPECT_EQ(content("Ghost_Costume04b.dcx"), "model Axel.dcx");
  EXPECT_EQ(content("Niobe_Costume_x.dcx"), "original Niobe_Costume_x.dcx");
  EXPECT_EQ(files.callsOf("overwrite-shared").size(), 14u);
  for (const auto& [path, file] : files.files) EXPECT_FALSE(path.ends_with(".partial")) << path;
  EXPECT_EQ(game.starts, 1);
}

// Whatever its box says, a run that went to its end closes the window and
// starts the game once the box is read: in a box for information where
// nothing failed. Costumes left as they are keep the window open for
// another "Ok and play".
TEST_F(RunTest, ARunThatWentToItsEndClosesAfterItsBox) {
  const std::string record = GameActors + "back\\originals.sha256";
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::vector<std::string> shown;
    bool raised;
  };
  const Case cases[] = {
      {"a record that cannot be written",
       [&] {
         files.files.erase(record);
         files.folders.insert(record);
       },
       {"error: " + ofARunThatEnded(texts::withFullStop(message(texts::CannotCreateFile, "full:" + record,
                                                                 "System text 5")) +
                                    "\n" + std::string{texts::RecordNotSaved}),
        "end"},
       false},
      {"a costume moved aside",
       [&] { files.files[GameActors + "Ghost_Costume01.dcx"] = FakeFile{"a mod's costume"}; },
       {"information: " +
            ofARunThatEnded(texts::withFullStop(texts::movedAsideMessage(
                {{"full:" + GameActors + "Ghost_Costume01.dcx",
                  "full:" + GameActors + "back\\set-aside\\2025-04-15 14.00.00 costume Ghost_Costume01.dcx"}}))),
        "end"},
       false},
      {"a backup copy missing", [&] { files.files.erase(GameActors + "back\\Ghost_Costume01.dcx"); }, {}, true},
  };
  const FakeFileSystem fresh = files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files = fresh;
    c.apply();
    CostumeManager run{files, messages, game};
    try {
      run.backUpOriginals("C:\\Game\\Qorvel.exe");
    } catch (const EReport&) {
      // The start's own box, told as the start's tests tell it.
    }
    TestWindow closing;
    const int startsBefore = game.starts;
    if (c.raised) {
      EXPECT_THROW(run.okAndPlay(closing), EReport);
    } else {
      run.okAndPlay(closing);
    }
    EXPECT_EQ(closing.seen(), c.shown);
    EXPECT_EQ(game.starts - startsBefore, c.raised ? 0 : 1);
  }
}

// A copy that was not used and that a scanner still holds after the wait
// harms nothing, but the box at the end of the run names it, and then the
// window closes. Here the swap tries to keep a costume whose copy the
// backup lacks, and finds a model's bytes: its copy beside the backup copy
// is not used.
TEST_F(RunTest, AnUnusedCopyThatCannotBeRemovedIsNamedAtTheEnd) {
  files.files.erase(GameActors + "back\\Ghost_Costume02.dcx");
  const std::string partial = GameActors + "back\\Ghost_Costume02.dcx.partial";
  messages.onStep = [&](std::size_t) {
    if (files.files.contains(partial)) files.heldForTries[partial] = 100;
  };
  window.ghost = 2;
  clickOkAndPlay();
  EXPECT_EQ(window.seen(),
            (std::vector<std::string>{
                "error: " + ofARunThatEnded(texts::withFullStop(message(texts::LeftoverCopy, "full:" + partial, "System text 32"))),
                "end"}));
  EXPECT_EQ(game.starts, 1);
  EXPECT_EQ(content("Ghost_Costume02.dcx"), "model Morpheus_coat.dcx");
  EXPECT_TRUE(files.files.contains(partial));
}

}  // namespace
}  // namespace qorvel::testing
