// Nothing but a costume's true original is ever kept or restored as one,
// whatever happens to the backup folders between starts.
#include <gtest/gtest.h>

#include <set>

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

constexpr int Restore = -1;

std::string original(std::string_view costume) { return "original " + std::string{costume}; }
std::string model(std::size_t k) { return "model " + std::string{ModelFiles[k]}; }

class OriginalsTest : public ::testing::Test {
 protected:
  OriginalsTest() {
    files.folders = {"C:", "C:\\Game", "C:\\Game\\actors"};
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) {
        files.files[GameActors + std::string{hero.costume(i)}] = FakeFile{original(hero.costume(i))};
      }
    }
    for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
      files.files[GameActors + std::string{ModelFiles[k]}] = FakeFile{model(k)};
    }
  }

  // One start of the tool: a new process, which knows only what is on disk.
  void start() { manager = std::make_unique<CostumeManager>(files, messages, game); manager->backUpOriginals("C:\\Game\\Qorvel.exe"); }
  void run(int ghost, int niobe) {
    TestWindow lists = fixedLists(ghost, niobe);
    manager->okAndPlay(lists);
    lists.raiseTheBoxShown();
  }
  std::string& content(const std::string& relative) { return files.files.at(GameActors + relative).content; }

  // No backup copy and no recorded original is ever a model's bytes, and,
  // unless the player removed an original's only copy or the game lacked
  // it, every original is still on disk, in place or in its backup folder.
  enum class Originals { OnDisk, NotAllThere };
  void expectNoModelKept(Originals originals = Originals::OnDisk) {
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      const std::string folder{hero.backupFolder};
      const auto recordFile = files.files.find(GameActors + folder + "originals.sha256");
      const OriginalsRecord record =
          OriginalsRecord::parse(recordFile == files.files.end() ? "" : recordFile->second.content, hero).record;
      for (int i = 1; i <= hero.costumeCount; ++i) {
        const std::string name{hero.costume(i)};
        const auto copy = files.files.find(GameActors + folder + name);
        for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
          EXPECT_FALSE(copy != files.files.end() && copy->second.content == model(k)) << name;
          EXPECT_NE(record.find(name), fingerprintOf(model(k))) << name;
        }
        const bool inPlace = files.files.contains(GameActors + name) && content(name) == original(name);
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
  for (const auto& costume : costumes) fullPaths.push_back("full:" + GameActors + costume);
  return texts::withFullStop(texts::notOriginalsMessage(fullPaths));
}

// The box of a restore that left costumes as they are: why, then the copy.
std::string notRestoredBox(const std::vector<std::pair<std::string_view, std::string>>& copies) {
  std::vector<texts::NotRestoredCopy> named;
  for (const auto& [why, copy] : copies) named.push_back({why, "full:" + GameActors + copy});
  return texts::withFullStop(texts::notRestoredMessage(named));
}

// The time of the fake file system's clock, as a name moved aside bears it.
const std::string MovedAsideAt = "2025-04-15 14.00.00";

// The box part that names each file moved aside and where it is now.
std::string movedAsideBox(const std::vector<std::pair<std::string, std::string>>& moved) {
  std::vector<texts::MovedFile> named;
  for (const auto& [from, to] : moved) named.push_back({"full:" + GameActors + from, "full:" + GameActors + to});
  return texts::withFullStop(texts::movedAsideMessage(named));
}

std::string recordMadeAgainFromItsCopy(const std::string& folder) {
  const std::string other = folder == "back\\" ? "back1\\" : "back\\";
  return texts::filled(texts::RecordMadeAgainFromItsCopy,
                       {{texts::Path, "full:" + GameActors + folder + "originals.sha256"},
                        {texts::OtherPath, "full:" + GameActors + other + folder.substr(0, folder.size() - 1) +
                                               "-originals.sha256"}});
}

std::string recordMadeAgain(const std::string& folder) {
  return message(texts::RecordMadeAgain, "full:" + GameActors + folder + "originals.sha256");
}

void expectOriginalsRecorded(FakeFileSystem& files) {
  EXPECT_EQ(files.files.at(GameActors + "back\\originals.sha256").content, recordOf(GhostFiles, original));
  EXPECT_EQ(files.files.at(GameActors + "back1\\originals.sha256").content, recordOf(NiobeFiles, original));
}

// Ghost wears Neo; then his backup loses a copy, or the whole folder goes.
// The next start keeps none of Neo's copies as an original and says so; a
// restore never puts Neo back as the original, and puts back every other.
TEST_F(OriginalsTest, AModelInPlaceIsNeverKeptWhateverTheBackupLost) {
  const std::vector<std::string> allOfGhost = {"Ghost_Costume01.dcx", "Ghost_Costume02.dcx", "Ghost_Costume03.dcx",
                                               "Ghost_Costume04.dcx", "Ghost_Costume04b.dcx", "Ghost_Costume05.dcx"};
  struct Case {
    const char* lost;
    std::vector<std::string> notKept;
  };
  const Case cases[] = {
      {"one backup copy", {"Ghost_Costume01.dcx"}},
      {"the whole backup folder", allOfGhost},
  };
  const FakeFileSystem fresh = files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lost);
    files = fresh;
    start();
    run(Neo, Restore);
    if (c.notKept.size() == 1) {
      files.files.erase(GameActors + "back\\Ghost_Costume01.dcx");
    } else {
      std::erase_if(files.files, [](const auto& file) { return file.first.starts_with(GameActors + "back\\"); });
      files.folders.erase(GameActors + "back");
    }

    // The whole folder lost, its record comes back from its second copy.
    EXPECT_EQ(failureOf<EReport>([&] { start(); }),
              c.notKept.size() == 1 ? notOriginalsBox(c.notKept)
                                    : notOriginalsBox(c.notKept) + "\n\n" + recordMadeAgainFromItsCopy("back\\"));
    std::vector<std::pair<std::string_view, std::string>> missing;
    for (const auto& name : c.notKept) missing.emplace_back(texts::BackupCopyMissing, "back\\" + name);
    EXPECT_EQ(failureOf<EReport>([&] { run(Restore, Restore); }), notRestoredBox(missing));
    for (const auto& name : allOfGhost) {
      const bool lost = std::find(c.notKept.begin(), c.notKept.end(), name) != c.notKept.end();
      EXPECT_EQ(content(name), lost ? model(Neo) : original(name)) << name;
    }
    EXPECT_EQ(content("Niobe_Costume05.dcx"), original("Niobe_Costume05.dcx"));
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
  files.files.erase(GameActors + "Ghost_Costume03.dcx");
  EXPECT_THROW(start(), EFOpenError);
  // Niobe's backup was never made: her folder, made for the second copy of
  // Ghost's record, gets her originals before she is dressed.
  run(Neo, Neo);
  EXPECT_EQ(content("Ghost_Costume03.dcx"), model(Neo));

  EXPECT_EQ(failureOf<EReport>([&] { start(); }), notOriginalsBox({"Ghost_Costume03.dcx"}));
  EXPECT_FALSE(files.files.contains(GameActors + "back\\Ghost_Costume03.dcx"));
  EXPECT_EQ(content("back1\\Niobe_Costume06.dcx"), original("Niobe_Costume06.dcx"));
  expectNoModelKept(Originals::NotAllThere);
}

// A copy that is not what the record says, cut short, changed, or a model's
// bytes put there by another tool.
const std::vector<BackupCopyDamage> CopyDamages = [] {
  std::vector<BackupCopyDamage> damages{BackupCopyDamages.begin(), BackupCopyDamages.end()};
  damages.push_back({"a model's bytes", [](std::string& copy) { copy = model(Neo); }});
  return damages;
}();

// A backup copy that is not the original never replaces the costume in
// place: the restore leaves that costume as it is, puts back all the
// others, and names the copy at the end.
TEST_F(OriginalsTest, ADamagedBackupCopyIsRefusedAndTheCostumeStaysAsItIs) {
  start();
  run(Neo, Restore);
  const FakeFileSystem dressed = files;
  for (const BackupCopyDamage& c : CopyDamages) {
    SCOPED_TRACE(c.name);
    files = dressed;
    c.apply(content("back\\Ghost_Costume03.dcx"));
    start();

    EXPECT_EQ(failureOf<EReport>([&] { run(Restore, Restore); }),
              notRestoredBox({{texts::BackupCopyDamaged, "back\\Ghost_Costume03.dcx"}}));
    EXPECT_EQ(content("Ghost_Costume02.dcx"), original("Ghost_Costume02.dcx"));
    EXPECT_EQ(content("Ghost_Costume04.dcx"), original("Ghost_Costume04.dcx"));
    EXPECT_EQ(content("Ghost_Costume03.dcx"), model(Neo));
    EXPECT_FALSE(files.files.contains(GameActors + "Ghost_Costume03.dcx.partial"));
    EXPECT_TRUE(manager->playGame());
  }
}

// The copy of an original still in place is damaged, and the record is
// intact: the costume is the last original left. Neither a swap nor a
// restore loses it: it is kept again before anything is written over it.
// The damaged bytes go aside, unless they are a model's, and the box says
// that the copy was made again.
TEST_F(OriginalsTest, TheLastIntactOriginalIsKeptAgainBeforeItIsOverwritten) {
  start();
  const FakeFileSystem started = files;
  const std::string copy = "back\\Ghost_Costume05.dcx";
  const std::string aside = "back\\set-aside\\" + MovedAsideAt + " backup copy Ghost_Costume05.dcx";
  for (const int ghost : {Neo, Restore}) {
    for (const BackupCopyDamage& c : CopyDamages) {
      SCOPED_TRACE(std::string{c.name} + (ghost == Neo ? ", then a swap" : ", then a restore"));
      files = started;
      c.apply(content(copy));
      const std::string damaged = content(copy);
      const bool aModel = damaged == model(Neo);
      start();  // reads no costume: it notices nothing

      std::vector<std::string> told;
      if (!aModel) {
        told.push_back(texts::movedAsideMessage({{"full:" + GameActors + copy, "full:" + GameActors + aside}}));
      }
      told.push_back(message(texts::BackupCopyMadeAgain, "full:" + GameActors + copy));
      EXPECT_EQ(failureOf<EReport>([&] { run(ghost, Restore); }), ofARunThatEnded(texts::reportMessage(told)));
      if (!aModel) {
        EXPECT_EQ(content(aside), damaged);
      }
      EXPECT_EQ(content("back\\Ghost_Costume05.dcx"), original("Ghost_Costume05.dcx"));
      EXPECT_EQ(content("Ghost_Costume05.dcx"), ghost == Neo ? model(Neo) : original("Ghost_Costume05.dcx"));
      run(Restore, Restore);
      for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
        EXPECT_EQ(content(std::string{GhostFiles.costume(i)}), original(GhostFiles.costume(i)));
      }
      expectOriginalsRecorded(files);
    }
  }
}

// A swap between two characters checks nothing: no costume is of its
// original's size, so no backup copy is read.
TEST_F(OriginalsTest, ASwapBetweenCharactersReadsNothingButTheModelAndTheRecords) {
  start();
  run(Neo, Neo);
  files.calls.clear();
  run(Morpheus, Morpheus);
  for (const auto& opened : files.callsOf("open")) {
    EXPECT_TRUE(opened == GameActors + "Morpheus_coat.dcx" || opened.ends_with("originals.sha256")) << opened;
  }
}

// A record that a disk fault, a tool or a hand changed, that is missing
// beside its copies, or that is far too large: it judges no copy. The start
// makes it again from the copies (each trusted unless it holds a model's
// bytes) and says so where it said otherwise; every original is restored.
// One missing with its second copy leaves the folder as a backup made
// before records were kept, and is made again without a word.
TEST_F(OriginalsTest, ARecordThatFailsItsOwnCheckIsMadeAgainFromTheCopies) {
  start();
  run(Neo, Neo);
  // Its second copy lost too: nothing but the copies is left to tell.
  files.files.erase(GameActors + "back1\\back-originals.sha256");
  const FakeFileSystem dressed = files;
  const std::string recordPath = GameActors + "back\\originals.sha256";
  const std::string whole = content("back\\originals.sha256");
  std::string strayNames;
  for (int i = 0; strayNames.size() <= OriginalsRecord::LargestText; ++i) {
    strayNames += hexOf(fingerprintOf("stray").digest) + "  stray" + std::to_string(i) + ".dcx\n";
  }
  struct Case {
    const char* change;
    std::function<void(std::string&)> apply;
    bool told;
  };
  const Case cases[] = {
      {"one digit of a digest", [](std::string& record) {
         char& digit = record[record.find("\n", 160) + 20];  // in Ghost_Costume01.dcx's digest
         digit = digit == '0' ? '1' : '0';
       }, true},
      {"a later contradictory line",
       [](std::string& record) {
         record += "# size 3 Ghost_Costume02.dcx\n" + hexOf(fingerprintOf("abc").digest) + "  Ghost_Costume02.dcx\n";
       },
       true},
      {"missing", [&](std::string&) { files.files.erase(recordPath); }, false},
      {"a few stray names appended", [](std::string& record) { record += "0123  stray.dcx\n"; }, false},
      {"far too large", [&](std::string& record) { record += strayNames; }, true},
      {"its digest line gone (as an older Qorvel wrote it)",
       [](std::string& record) { record.erase(record.rfind('#')); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    files = dressed;
    c.apply(content("back\\originals.sha256"));
    // Read past the limit, the record would fail the start.
    if (files.files.contains(recordPath)) {
      files.failReadAt[recordPath] = OriginalsRecord::LargestText + 2 * CopyStep::BlockSize;
    }
    files.calls.clear();

    if (c.told) {
      EXPECT_EQ(failureOf<EReport>([&] { start(); }), recordMadeAgain("back\\"));
    } else {
      start();
    }
    EXPECT_EQ(content("back\\originals.sha256"), whole);
    const std::string secondCopy = GameActors + "back1\\back-originals.sha256";
    for (const auto& written : files.callsOf("create")) {
      EXPECT_TRUE(written.starts_with(recordPath) || written.starts_with(secondCopy)) << written;
    }
    run(Restore, Restore);
    expectNoModelKept();
    for (const auto& hero : {GhostFiles, NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) EXPECT_EQ(content(std::string{hero.costume(i)}), original(hero.costume(i)));
    }
  }
}

// A record that cannot be written costs nothing but the record: the start
// and each run go on with the copies judged without it, and one box names
// the record and why. A run's state is then as after any failure past a
// copy: "Exit" starts the game.
TEST_F(OriginalsTest, ARecordThatCannotBeWrittenCostsNothingButTheRecord) {
  start();
  run(Neo, Neo);
  const FakeFileSystem dressed = files;
  const std::string recordPath = GameActors + "back\\originals.sha256";
  struct Case {
    const char* why;
    std::function<void()> apply;
    SystemError error;
  };
  const Case cases[] = {
      {"a folder of its name",
       [&] {
         files.files.erase(recordPath);
         files.folders.insert(recordPath);
       },
       AccessDenied},
      {"read-only, and missing an entry",
       [&] {
         OriginalsRecord record{GhostFiles};
         for (int i = 2; i <= GhostFiles.costumeCount; ++i) {
           record.add(GhostFiles.costume(i), fingerprintOf(original(GhostFiles.costume(i))));
         }
         files.files[recordPath] = FakeFile{record.text()};
         files.readOnly.insert(recordPath);
       },
       AccessDenied},
      {"a full disk", [&] { files.shortWriteAt[recordPath + ".partial"] = 10; }, DiskFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    files = dressed;
    files.files.erase(recordPath);
    c.apply();
    const std::string failure =
        c.error == DiskFull ? message(texts::CannotWriteFile, "full:" + recordPath, "System text 112")
                            : message(texts::CannotCreateFile, "full:" + recordPath, "System text 5");
    const std::string notSaved = texts::withFullStop(failure) + "\n" + std::string{texts::RecordNotSaved};

    EXPECT_EQ(failureOf<EReport>([&] { start(); }), notSaved);
    EXPECT_EQ(failureOf<EReport>([&] { run(Restore, Morpheus); }), ofARunThatEnded(notSaved));
    EXPECT_TRUE(manager->playGame());
    EXPECT_EQ(content("Ghost_Costume01.dcx"), original("Ghost_Costume01.dcx"));
    EXPECT_EQ(content("Niobe_Costume01.dcx"), model(Morpheus));
    expectNoModelKept();
    EXPECT_EQ(failureOf<EReport>([&] { run(Neo, Restore); }), ofARunThatEnded(notSaved));
  }
}

// A game folder backed up before records existed gets them at its next
// start from its copies, without a costume read or a copy written, and
// without a box: nothing was lost. After that a start reads nothing but the
// records, and a restore puts every original back.
TEST_F(OriginalsTest, AnOldBackupGetsItsRecordSilentlyAndThenNoStartReadsACostume) {
  start();
  run(Neo, Morpheus);
  for (const char* record : {"back\\originals.sha256", "back1\\originals.sha256", "back1\\back-originals.sha256",
                             "back\\back1-originals.sha256"}) {
    files.files.erase(GameActors + record);
  }
  const FakeFileSystem old = files;
  files.calls.clear();

  start();
  for (const auto& opened : files.callsOf("open")) {
    EXPECT_TRUE(opened.find("\\back") != std::string::npos) << opened;
  }
  for (const auto& created : files.callsOf("create")) {
    EXPECT_TRUE(created.ends_with("originals.sha256.partial")) << created;
  }
  expectOriginalsRecorded(files);
  for (const auto& [path, file] : old.files) EXPECT_EQ(files.files.at(path).content, file.content) << path;

  files.calls.clear();
  start();
  EXPECT_EQ(files.callsOf("open"),
            (std::vector<std::string>{GameActors + "back\\originals.sha256", GameActors + "back1\\back-originals.sha256",
                                      GameActors + "back1\\originals.sha256", GameActors + "back\\back1-originals.sha256"}));
  EXPECT_TRUE(files.callsOf("create").empty());

  run(Restore, Restore);
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) EXPECT_EQ(content(std::string{hero.costume(i)}), original(hero.costume(i)));
  }
}

// A first start that ran out of space while it wrote Ghost's mark left his
// folder with an empty mark and Niobe's folder never made. Once there is
// space, a swap keeps each original before it writes over it, Niobe's in
// the folder that it makes with her mark, as a start would have.
TEST_F(OriginalsTest, ASwapAfterAFirstStartThatRanOutOfSpaceKeepsEveryOriginalFirst) {
  files.writeFailure[GameActors + "back\\back.txt"] = 112;
  EXPECT_THROW(start(), EInOutError);
  files.writeFailure.clear();
  files.files[GameActors + "back\\back.txt"] = FakeFile{};

  run(Neo, Morpheus);
  for (const auto& [hero, k] : {std::pair{GhostFiles, Neo}, std::pair{NiobeFiles, Morpheus}}) {
    const std::string folder{hero.backupFolder};
    EXPECT_TRUE(files.files.contains(GameActors + folder + "back.txt")) << folder;
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      EXPECT_EQ(content(folder + name), original(name));
      EXPECT_EQ(content(name), model(static_cast<std::size_t>(k)));
    }
  }
  expectOriginalsRecorded(files);
}

// Every content that a file under the actors folder holds, unfinished
// copies and records aside: none of it may be lost by a start or a run.
std::multiset<std::string> contentsUnderActors(const FakeFileSystem& files) {
  std::multiset<std::string> held;
  for (const auto& [path, file] : files.files) {
    if (!path.starts_with(GameActors) || path.ends_with(".partial") || path.ends_with("originals.sha256")) continue;
    if (path.ends_with("back.txt")) continue;
    held.insert(file.content);
  }
  return held;
}

void expectNothingLost(const std::multiset<std::string>& before, const FakeFileSystem& files) {
  const auto after = contentsUnderActors(files);
  for (const auto& content : before) EXPECT_TRUE(after.contains(content)) << "lost: " << content.substr(0, 40);
}

// A record and its second copy lost, or failing their own check, beside a
// damaged copy of an original still in place: the copy and the costume
// differ, and nothing tells which one is the original. Neither is written over: a restore
// leaves the costume as it is, a swap moves it aside first; the box says
// which two files disagree, and the record made again does not name the
// copy.
TEST_F(OriginalsTest, ALostRecordBesideADamagedCopyCostsNoOriginal) {
  start();
  const FakeFileSystem started = files;
  struct Record {
    const char* what;
    std::function<void(FakeFileSystem&)> apply;
  };
  // Both of the record's copies.
  const std::vector<std::string> recordFiles = {GameActors + "back\\originals.sha256",
                                                GameActors + "back1\\back-originals.sha256"};
  const Record records[] = {
      {"records deleted", [&](FakeFileSystem& f) { for (const auto& path : recordFiles) f.files.erase(path); }},
      {"records failing their check",
       [&](FakeFileSystem& f) { for (const auto& path : recordFiles) f.files.at(path).content[70] ^= 1; }},
  };
  const std::string costume = "Ghost_Costume03.dcx";
  for (const Record& r : records) {
    for (const BackupCopyDamage& damage : BackupCopyDamages) {
      for (const int ghost : {Restore, Neo}) {
        SCOPED_TRACE(std::string{r.what} + ", copy " + damage.name +
                     (ghost == Neo ? ", then a swap" : ", then a restore"));
        files = started;
        r.apply(files);
        damage.apply(content("back\\" + costume));
        const auto before = contentsUnderActors(files);

        const std::string atStart = failureOf<EReport>([&] { start(); });
        const std::string dispute = texts::filled(
            texts::CopiesDisagree,
            {{texts::Path, "full:" + GameActors + costume},
             {texts::OtherPath, "full:" + GameActors + "back\\" + costume}});
        EXPECT_NE(atStart.find(dispute), std::string::npos) << atStart;
        const std::string atRun = failureOf<EReport>([&] { run(ghost, Restore); });
        EXPECT_NE(atRun.find(dispute), std::string::npos) << atRun;

        expectNothingLost(before, files);
        const auto record = OriginalsRecord::parse(content("back\\originals.sha256"), GhostFiles);
        EXPECT_TRUE(record.intact);
        EXPECT_EQ(record.record.find(costume), std::nullopt);
        if (ghost == Restore) {
          EXPECT_EQ(content(costume), original(costume));
        } else {
          EXPECT_EQ(content(costume), model(Neo));
          EXPECT_EQ(content("back\\set-aside\\" + MovedAsideAt + " costume " + costume), original(costume));
        }
      }
    }
  }
}

// One of a record's two copies lost or hurt: the record is made again from
// the other, not from the backup copies, and a damaged copy beside it is
// still known as damaged: the original in place is kept again.
TEST_F(OriginalsTest, ARecordLostOrHurtIsMadeAgainFromItsSecondCopy) {
  start();
  const FakeFileSystem started = files;
  const std::string own = GameActors + "back\\originals.sha256";
  const std::string second = GameActors + "back1\\back-originals.sha256";
  const std::string whole = content("back\\originals.sha256");
  struct Case {
    const char* what;
    std::function<void(FakeFileSystem&)> apply;
    bool told;
  };
  const Case cases[] = {
      {"the record deleted", [&](FakeFileSystem& f) { f.files.erase(own); }, true},
      {"the record hurt", [&](FakeFileSystem& f) { f.files.at(own).content[200] ^= 1; }, true},
      {"the second copy deleted", [&](FakeFileSystem& f) { f.files.erase(second); }, false},
      {"the second copy hurt", [&](FakeFileSystem& f) { f.files.at(second).content[200] ^= 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files = started;
    c.apply(files);
    content("back\\Ghost_Costume03.dcx") = "damaged";
    if (c.told) {
      EXPECT_EQ(failureOf<EReport>([&] { start(); }), recordMadeAgainFromItsCopy("back\\"));
    } else {
      start();
    }
    EXPECT_EQ(content("back\\originals.sha256"), whole);
    EXPECT_TRUE(OriginalsRecord::parse(files.files.at(second).content, GhostFiles, "../back/").intact);
    const std::string told = failureOf<EReport>([&] { run(Neo, Restore); });
    EXPECT_NE(told.find(message(texts::BackupCopyMadeAgain, "full:" + GameActors + "back\\Ghost_Costume03.dcx")),
              std::string::npos)
        << told;
    EXPECT_EQ(content("back\\Ghost_Costume03.dcx"), original("Ghost_Costume03.dcx"));
  }
}

// Ghost wears Neo, and a careless tool writes a record whose check line is
// right but whose entries name the bytes in place: Neo's. A model's bytes
// are never kept as an original, whatever a record says: dressing Ghost as
// Morpheus keeps the true copies, and a restore never puts Neo back.
TEST_F(OriginalsTest, ARecordNamingAModelsBytesKeepsNothingOverTheTrueCopies) {
  start();
  run(Neo, Restore);
  content("back\\originals.sha256") = recordOf(GhostFiles, [](std::string_view) { return model(Neo); });
  start();
  run(Morpheus, Restore);
  for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
    const std::string name{GhostFiles.costume(i)};
    EXPECT_EQ(content("back\\" + name), original(name)) << name;
    EXPECT_EQ(content(name), model(Morpheus)) << name;
  }
  EXPECT_THROW(run(Restore, Restore), EReport);
  for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
    const std::string name{GhostFiles.costume(i)};
    EXPECT_NE(content(name), model(Neo)) << name;
    EXPECT_EQ(content("back\\" + name), original(name)) << name;
  }
}

// A record that checks itself but names wrong digests of the right sizes:
// where a costume and its copy agree, neither a model's bytes, the bytes
// decide. A swap goes ahead, a restore restores, and the record is made
// again from them.
TEST_F(OriginalsTest, ARecordOfWrongDigestsStrandsNoOriginal) {
  start();
  const FakeFileSystem started = files;
  const auto wrong = [](std::string_view name) {
    std::string bytes = original(name);
    bytes.back() = '!';
    return bytes;
  };
  for (const int ghost : {Neo, Restore}) {
    SCOPED_TRACE(ghost == Neo ? "a swap" : "a restore");
    files = started;
    content("back\\originals.sha256") = recordOf(GhostFiles, wrong);
    start();
    EXPECT_EQ(failureOf<EReport>([&] { run(ghost, Restore); }), ofARunThatEnded(recordMadeAgain("back\\")));
    for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
      const std::string name{GhostFiles.costume(i)};
      EXPECT_EQ(content(name), ghost == Neo ? model(Neo) : original(name)) << name;
    }
    run(Restore, Restore);
    expectOriginalsRecorded(files);
    for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
      EXPECT_EQ(content(std::string{GhostFiles.costume(i)}), original(GhostFiles.costume(i)));
    }
  }
}

// A costume that is neither its original nor a model's bytes (a skin the
// player installed, another tool's change, a patch) is moved aside before a
// swap or a restore writes there, and the box says where it is now.
TEST_F(OriginalsTest, ACostumeChangedSinceTheBackupIsMovedAsideNotWrittenOver) {
  start();
  const FakeFileSystem started = files;
  const std::string aside = "back\\set-aside\\" + MovedAsideAt + " costume Ghost_Costume04.dcx";
  for (const int ghost : {Neo, Restore}) {
    SCOPED_TRACE(ghost == Neo ? "a swap" : "a restore");
    files = started;
    content("Ghost_Costume04.dcx") = "a skin the player installed";
    const auto before = contentsUnderActors(files);
    start();
    EXPECT_EQ(failureOf<EReport>([&] { run(ghost, Restore); }),
              ofARunThatEnded(movedAsideBox({{"Ghost_Costume04.dcx", aside}})));
    EXPECT_EQ(content(aside), "a skin the player installed");
    EXPECT_EQ(content("Ghost_Costume04.dcx"), ghost == Neo ? model(Neo) : original("Ghost_Costume04.dcx"));
    expectNothingLost(before, files);
  }
}

// Moved aside: never over a file there (a name taken gets a number), the
// same bytes kept once however often they are moved, and a file that
// cannot be moved is not written over.
TEST_F(OriginalsTest, MovingAsideTakesNoNameTwiceKeepsBytesOnceAndWritesOverNothingItCannotMove) {
  start();
  const std::string folder = "back\\set-aside\\";
  const std::string stem = folder + MovedAsideAt + " costume Ghost_Costume02";
  const FakeFileSystem started = files;

  files.folders.insert(GameActors + "back\\set-aside");
  files.files[GameActors + stem + ".dcx"] = FakeFile{"set aside before"};
  content("Ghost_Costume02.dcx") = "a skin";
  EXPECT_EQ(failureOf<EReport>([&] { run(Neo, Restore); }),
            ofARunThatEnded(movedAsideBox({{"Ghost_Costume02.dcx", stem + " (2).dcx"}})));
  EXPECT_EQ(content(stem + ".dcx"), "set aside before");
  EXPECT_EQ(content(stem + " (2).dcx"), "a skin");

  // The same skin again: it is kept once, and the box names where it is.
  content("Ghost_Costume02.dcx") = "a skin";
  EXPECT_EQ(failureOf<EReport>([&] { run(Restore, Restore); }),
            ofARunThatEnded(movedAsideBox({{"Ghost_Costume02.dcx", stem + " (2).dcx"}})));
  EXPECT_EQ(files.filesIn(GameActors + folder).size(), 2u);
  EXPECT_EQ(content("Ghost_Costume02.dcx"), original("Ghost_Costume02.dcx"));

  files = started;
  content("Ghost_Costume02.dcx") = "a skin";
  files.refuseNewFilesIn.insert(GameActors + "back\\set-aside");
  files.folders.insert(GameActors + "back\\set-aside");
  EXPECT_EQ(failureOf<EMoveAsideError>([&] { run(Neo, Restore); }),
            message(texts::CannotMoveAside, "full:" + GameActors + "Ghost_Costume02.dcx", "System text 5"));
  EXPECT_EQ(content("Ghost_Costume02.dcx"), "a skin");
}

// A full disk after a costume was moved aside stops the swap there: the box
// names the failure first, then where the costume went; nothing is lost.
TEST_F(OriginalsTest, AFullDiskAfterAMoveAsideLosesNothingAndSaysWhereTheCostumeWent) {
  start();
  content("Ghost_Costume04.dcx") = "a skin the player installed";
  const auto before = contentsUnderActors(files);
  files.shortWriteAt[GameActors + "Ghost_Costume04.dcx.partial"] = 3;
  const std::string aside = "back\\set-aside\\" + MovedAsideAt + " costume Ghost_Costume04.dcx";
  EXPECT_EQ(failureOf<EReport>([&] { run(Neo, Restore); }),
            texts::reportMessage({message(texts::CannotWriteFile, "full:" + GameActors + "Ghost_Costume04.dcx",
                                          "System text 112"),
                                  texts::movedAsideMessage({{"full:" + GameActors + "Ghost_Costume04.dcx",
                                                             "full:" + GameActors + aside}})}));
  EXPECT_EQ(content(aside), "a skin the player installed");
  expectNothingLost(before, files);
}

// With its copy gone, a costume that is neither its recorded original nor
// a model's copy (a mod, say) is never written over: the swap moves it
// aside first, and the box says where it is.
TEST_F(OriginalsTest, ASwapMovesAsideACostumeWhoseOriginalIsNotKept) {
  start();
  files.files.erase(GameActors + "back\\Ghost_Costume02.dcx");
  content("Ghost_Costume02.dcx") = "a mod's costume";
  EXPECT_EQ(failureOf<EReport>([&] { start(); }), notOriginalsBox({"Ghost_Costume02.dcx"}));

  const std::string aside = "back\\set-aside\\" + MovedAsideAt + " costume Ghost_Costume02.dcx";
  EXPECT_EQ(failureOf<EReport>([&] { run(Neo, Neo); }), ofARunThatEnded(movedAsideBox({{"Ghost_Costume02.dcx", aside}})));
  EXPECT_EQ(content("Ghost_Costume02.dcx"), model(Neo));
  EXPECT_EQ(content(aside), "a mod's costume");

  // Put back from the disc, it is kept again at the next start.
  content("Ghost_Costume02.dcx") = original("Ghost_Costume02.dcx");
  start();
  EXPECT_EQ(content("back\\Ghost_Costume02.dcx"), original("Ghost_Costume02.dcx"));
  expectNoModelKept();
}

}  // namespace
}  // namespace qorvel::testing
