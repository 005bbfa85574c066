// Faults a player meets: the game holding files, files missing or read-only,
// folders that cannot be made, the tool killed midway, a full disk, a huge
// file, unusual game folders. Whatever happens, the failure is reported,
// every original costume stays on disk, in place or in its backup folder,
// and no start or run loses bytes that exist only once under actors.
#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "app/win32/win32_file_system.h"
#include "app/win32/module_path.h"
#include "app/win32/system_error_text.h"
#include "app/win32/utf.h"
#include "costumes/costume_manager.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/messages.h"
#include "tests/core/failure_of.h"
#include "tests/core/fake_game.h"
#include "tests/core/backup_copy_damages.h"
#include "tests/core/fixed_lists.h"
#include "tests/core/records.h"
#include "tests/win32/game_folder.h"

namespace qorvel::testing {
namespace {


// The digest of every content that a file under the actors folder holds,
// unfinished copies, records and markers aside. A file that the test holds
// open, sharing nothing, cannot be read, nor changed meanwhile.
std::multiset<std::string> contentsUnderActors(const GameFolder& game) {
  std::multiset<std::string> held;
  for (const std::string& path : filesUnder(game.actors())) {
    if (path.ends_with(".partial") || path.ends_with("originals.sha256") || path.ends_with("back.txt")) continue;
    if (auto digest = digestOfFile(path)) held.insert(std::move(*digest));
  }
  return held;
}

// Checks, when it goes, that every content held under the actors folder
// when it came is still held there, by some file: whatever fails, a start
// or a run loses no bytes that exist only once.
class NothingLost {
 public:
  explicit NothingLost(const GameFolder& game) : game_(game), before_(contentsUnderActors(game)) {}
  NothingLost(const NothingLost&) = delete;
  NothingLost& operator=(const NothingLost&) = delete;
  ~NothingLost() {
    const auto after = contentsUnderActors(game_);
    for (const auto& content : before_) EXPECT_TRUE(after.contains(content)) << "lost: bytes of SHA-256 " << content;
  }

 private:
  const GameFolder& game_;
  std::multiset<std::string> before_;
};

// One start of the tool in a game folder, without its window. Each start
// and run of it loses nothing that exists only once.
class Start {
 public:
  explicit Start(const GameFolder& game) : game_(game) {}
  void backUpOriginals() {
    const NothingLost check{game_};
    manager_.backUpOriginals(game_.tool());
  }
  void run(int ghost, int niobe) {
    const NothingLost check{game_};
    TestWindow lists = fixedLists(ghost, niobe);
    manager_.okAndPlay(lists);
    lists.raiseTheBoxShown();
  }

 private:
  const GameFolder& game_;
  win32::Win32FileSystem files_;
  CountingMessageStep messages_{CountingMessageStep::Pauses::Slept};
  // These folders hold no game: what matters is their files.
  FakeGame game_start_;
  CostumeManager manager_{files_, messages_, game_start_};
};

// No backup copy and no recorded original ever holds a model's bytes.
void expectNoModelKept(const GameFolder& game, std::size_t padTo = 0) {
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    const std::string folder = game.actors() + std::string{hero.backupFolder};
    const std::string recordPath = folder + std::string{OriginalsRecord::FileName};
    const OriginalsRecord record =
        OriginalsRecord::parse(fileExists(recordPath) ? readFile(recordPath) : "", hero).record;
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      const std::string backedUp = folder + name;
      for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
        const std::string model = modelContent(ModelFiles[k], padTo);
        EXPECT_FALSE(fileExists(backedUp) && readFile(backedUp) == model) << name << " keeps a model";
        EXPECT_NE(record.find(name), fingerprintOf(model)) << name << " records a model";
      }
    }
  }
}

void expectEveryOriginalKept(const GameFolder& game, std::size_t padTo = 0) {
  expectNoModelKept(game, padTo);
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      const std::string inPlace = game.actors() + name;
      const std::string backedUp = game.actors() + std::string{hero.backupFolder} + name;
      const std::string original = originalContent(name, padTo);
      EXPECT_TRUE((fileExists(inPlace) && readFile(inPlace) == original) ||
                  (fileExists(backedUp) && readFile(backedUp) == original))
          << name << " is lost";
    }
  }
}

// Every costume file in place is whole: its original or a whole model,
// never missing, never a copy cut short. (A copy cut short by a kill may lie
// beside it under a temporary name, which the game never reads.)
void expectEveryCostumeWhole(const GameFolder& game, std::size_t padTo = 0) {
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string name{hero.costume(i)};
      const std::string path = game.actors() + name;
      ASSERT_TRUE(fileExists(path)) << name << " is missing";
      const std::string content = readFile(path);
      bool whole = content == originalContent(name, padTo);
      for (std::size_t k = 1; k < ModelFiles.size(); ++k) whole = whole || content == modelContent(ModelFiles[k], padTo);
      EXPECT_TRUE(whole) << name << " is not whole (" << content.size() << " bytes)";
    }
  }
}

// After a completed restore: every original in place, and no copy of an
// earlier run left under its temporary name.
void expectEveryOriginalInPlace(const GameFolder& game, std::size_t padTo = 0) {
  for (const auto& hero : {GhostFiles, NiobeFiles}) {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const std::string path = game.actors() + std::string{hero.costume(i)};
      EXPECT_EQ(readFile(path), originalContent(hero.costume(i), padTo));
      EXPECT_FALSE(fileExists(path + ".partial")) << path;
    }
  }
}

// A later start whose first run restores both heroes puts every original
// back in place, and swaps and restores then work as usual; after each,
// every original is still on the disk.
void expectUsableAfterwards(const GameFolder& game, std::size_t padTo = 0) {
  Start later{game};
  try {
    later.backUpOriginals();
  } catch (const EReport& report) {
    // A record made again from the copies that the fault left is told once.
    EXPECT_NE(std::string{report.what()}.find("record of the originals"), std::string::npos) << report.what();
  }
  expectEveryOriginalKept(game, padTo);
  later.run(NothingSelected, NothingSelected);
  expectEveryOriginalInPlace(game, padTo);
  later.run(Neo, Morpheus);
  expectEveryCostumeWhole(game, padTo);
  expectEveryOriginalKept(game, padTo);
  later.run(NothingSelected, NothingSelected);
  expectEveryOriginalInPlace(game, padTo);
  expectNoModelKept(game, padTo);
}

// Bytes that exist only once under the actors folder are never lost: not
// an original whose record was lost while its copy was damaged, not a
// costume changed since the backup. The next start and a swap or a
// restore move such bytes aside before they write there, and say so.
TEST(Faults, BytesThatExistOnlyOnceAreNeverLost) {
  struct Case {
    const char* what;
    std::function<void(const GameFolder&)> apply;
  };
  const Case cases[] = {
      {"a lost record beside a damaged copy",
       [](const GameFolder& game) {
         removeFile(game.actors() + "back\\originals.sha256");
         writeFile(game.actors() + "back\\Ghost_Costume03.dcx", originalContent("Ghost_Costume03.dcx").substr(0, 10));
       }},
      {"a costume changed since the backup",
       [](const GameFolder& game) { writeFile(game.actors() + "Ghost_Costume04.dcx", "a skin the player installed"); }},
  };
  for (const Case& c : cases) {
    for (const int ghost : {Neo, NothingSelected}) {
      SCOPED_TRACE(std::string{c.what} + (ghost == Neo ? ", then a swap" : ", then a restore"));
      GameFolder game;
      Start first{game};
      first.backUpOriginals();
      c.apply(game);
      // Start checks, at each start and run, that nothing was lost.
      Start next{game};
      try {
        next.backUpOriginals();
      } catch (const EReport&) {
        // What the start found is told; the run says it again.
      }
      EXPECT_THROW(next.run(ghost, NothingSelected), EReport);
    }
  }
}

TEST(Faults, TheGameHoldingACostumeOpenStopsARunBeforeItIsTouched) {
  GameFolder game;
  Start start{game};
  start.backUpOriginals();
  {
    const auto held = holdOpen(game.actors() + "Niobe_Costume02.dcx");
    EXPECT_EQ(failureOf<EFCreateError>([&] { start.run(Neo, Neo); }),
              message(texts::CannotCreateFile, game.actors() + "Niobe_Costume02.dcx",
                      win32::systemErrorText(ERROR_SHARING_VIOLATION)));
  }
  expectEveryOriginalKept(game);
  expectUsableAfterwards(game);
}

TEST(Faults, AReadOnlyCostumeIsReportedAndKept) {
  GameFolder game;
  Start start{game};
  start.backUpOriginals();
  setReadOnly(game.actors() + "Ghost_Costume04.dcx");
  EXPECT_EQ(failureOf<EFCreateError>([&] { start.run(Morpheus, Neo); }),
            message(texts::CannotCreateFile, game.actors() + "Ghost_Costume04.dcx",
                    win32::systemErrorText(ERROR_ACCESS_DENIED)));
  EXPECT_EQ(readFile(game.actors() + "Ghost_Costume04.dcx"), originalContent("Ghost_Costume04.dcx"));
  expectEveryOriginalKept(game);
}

// A file named "back" stands where Ghost's backup folder should be made.
// Each swap or restore tries to make it as the start did, and says why it
// cannot, naming the folder, before it touches Ghost.
TEST(Faults, ABackupFolderThatCannotBeMadeStopsEverySwapBeforeItTouchesGhost) {
  GameFolder game;
  writeFile(game.actors() + "back", "not a folder");
  Start start{game};
  const std::string notMade = "Invalid filename.\n" + message(texts::BackupFolderNotMade, game.actors() + "back");
  EXPECT_EQ(failureOf<EInOutError>([&] { start.backUpOriginals(); }), notMade);
  EXPECT_EQ(failureOf<EInOutError>([&] { start.run(Neo, Neo); }), notMade);
  EXPECT_EQ(failureOf<EInOutError>([&] { start.run(NothingSelected, NothingSelected); }), notMade);
  for (const auto& name : GhostCostumes) {
    if (!name.empty()) {
      EXPECT_EQ(readFile(game.actors() + std::string{name}), originalContent(name));
    }
  }
}

TEST(Faults, AFolderNamedLikeTheMarkerStillLetsSwapsKeepTheOriginals) {
  GameFolder game;
  makeFolder(game.actors() + "back\\");
  makeFolder(game.actors() + "back\\back.txt");
  Start start{game};
  EXPECT_EQ(failureOf<EInOutError>([&] { start.backUpOriginals(); }),
            "File access denied.\n" + message(texts::MarkerNotWritten, game.actors() + "back\\back.txt"));
  // Ghost's backup folder exists, so Ghost's swap keeps each original first;
  // Niobe's backup never ran, but her folder, made for the second copy of
  // Ghost's record, takes her originals before she is swapped.
  start.run(Neo, Neo);
  EXPECT_EQ(readFile(game.actors() + "Ghost_Costume05.dcx"), modelContent("neo.dcx"));
  EXPECT_EQ(readFile(game.actors() + "Niobe_Costume06.dcx"), modelContent("neo.dcx"));
  expectEveryOriginalKept(game);
}

// The tool is killed at a chosen message step of a start (a copy of eight
// blocks takes 9 steps) and started again.
TEST(Faults, KilledMidwayTheToolStartsAgainWithEveryOriginalKept) {
  constexpr std::size_t CostumeSize = 8 * CopyStep::BlockSize;
  struct Case {
    const char* when;
    bool backedUpBefore;
    int ghost, niobe;
    long pauseAt;
  };
  for (const Case& c : {Case{"in Ghost's first backup copy", false, NothingSelected, NothingSelected, 5},
                        Case{"in Ghost's last backup copy", false, NothingSelected, NothingSelected, 50},
                        Case{"in Niobe's third backup copy", false, NothingSelected, NothingSelected, 77},
                        Case{"in a swap of Ghost", true, Neo, Morpheus, 22},
                        Case{"in a swap of Niobe", true, Morpheus, Neo, 60},
                        Case{"in a restore", true, NothingSelected, NothingSelected, 31}}) {
    SCOPED_TRACE(c.when);
    GameFolder game{"killed", CostumeSize};
    if (c.backedUpBefore) Start{game}.backUpOriginals();
    const std::string self = win32::executablePath();
    std::wstring command = L"costume_run \"" + win32::toWide(game.tool()) + L"\" " +
                           std::to_wstring(c.ghost) + L" " + std::to_wstring(c.niobe) + L" " +
                           std::to_wstring(c.pauseAt);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const std::string program = self.substr(0, self.rfind('\\') + 1) + "costume_run.exe";
    ASSERT_TRUE(CreateProcessW(win32::toWide(program).c_str(), command.data(), nullptr, nullptr,
                               FALSE, 0, nullptr, nullptr, &startup, &process));
    win32::UniqueHandle child{process.hProcess};
    win32::UniqueHandle thread{process.hThread};
    for (int waited = 0; waited < 200 && !fileExists(game.path() + "paused.txt"); ++waited) Sleep(50);
    ASSERT_TRUE(fileExists(game.path() + "paused.txt")) << "costume_run did not pause within 10 s";
    TerminateProcess(child.get(), 9);
    WaitForSingleObject(child.get(), INFINITE);

    expectEveryOriginalKept(game, CostumeSize);
    expectEveryCostumeWhole(game, CostumeSize);
    expectUsableAfterwards(game, CostumeSize);
  }
}

// The test command prepares a small disk (a size-limited tmpfs) where it can.

TEST(Faults, AFullDiskAtFirstStartLosesNothingAndTheBackupCompletesLater) {
  const std::string smallDisk = preparedFolder("QORVEL_SMALL_DISK");
  if (smallDisk.empty()) GTEST_SKIP() << "no small disk prepared (QORVEL_SMALL_DISK)";
  const TempFolder onSmallDisk{smallDisk, "full"};
  // 24 files of 12 KiB take 288 of the disk's 416 KiB: the backup, with its
  // markers and Ghost's record, runs out of room at Niobe's fourth copy.
  constexpr std::size_t Size = 12 * 1024;
  GameFolder game{onSmallDisk, "game", Size};
  Start start{game};
  EXPECT_THROW(start.backUpOriginals(), Error);
  EXPECT_THROW(start.run(Neo, Neo), Error);
  expectEveryOriginalKept(game, Size);
  expectEveryCostumeWhole(game, Size);

  // Room made, the next start completes the backup that was cut short.
  for (std::size_t k = 3; k < ModelFiles.size(); ++k) removeFile(game.actors() + std::string{ModelFiles[k]});
  expectUsableAfterwards(game, Size);
}

// A model too large for the room left: the swap fails midway, and the
// costume it was replacing stays whole and in place.
TEST(Faults, AFullDiskDuringASwapLeavesTheCostumeInPlace) {
  const std::string smallDisk = preparedFolder("QORVEL_SMALL_DISK");
  if (smallDisk.empty()) GTEST_SKIP() << "no small disk prepared (QORVEL_SMALL_DISK)";
  const TempFolder onSmallDisk{smallDisk, "swap"};
  constexpr std::size_t Size = 8 * 1024;
  GameFolder game{onSmallDisk, "game", Size};
  Start start{game};
  start.backUpOriginals();
  const std::string neo = game.actors() + "neo.dcx";
  writeFile(neo, modelContent("neo.dcx", 64 * 1024));
  EXPECT_EQ(failureOf<EWriteError>([&] { start.run(Neo, NothingSelected); }),
            message(texts::CannotWriteFile, game.actors() + "Ghost_Costume01.dcx",
                    win32::systemErrorText(ERROR_DISK_FULL)));
  expectEveryCostumeWhole(game, Size);
  EXPECT_EQ(readFile(game.actors() + "Ghost_Costume01.dcx"), originalContent("Ghost_Costume01.dcx", Size));

  writeFile(neo, modelContent("neo.dcx", Size));
  expectUsableAfterwards(game, Size);
}

// Neither a missing marker nor one that could not be written ever makes a
// start copy a model over the originals kept in the backup folder.
TEST(Faults, AMarkerLostAfterASwapNeverCostsTheOriginals) {
  struct Case {
    const char* how;
    bool markerBlockedAtFirstStart;  // a folder holds the marker's name
  };
  for (const Case& c : {Case{"marker deleted", false}, Case{"marker never written", true}}) {
    SCOPED_TRACE(c.how);
    GameFolder game;
    const std::string marker = game.actors() + "back\\back.txt";
    if (c.markerBlockedAtFirstStart) {
      makeFolder(game.actors() + "back\\");
      makeFolder(marker);
    }
    {
      Start start{game};
      if (c.markerBlockedAtFirstStart) {
        // Ghost's swap keeps his originals first; Niobe's backup was never
        // made, but her folder, made for the second copy of Ghost's record,
        // takes her originals as her restore finds them in place.
        EXPECT_THROW(start.backUpOriginals(), EInOutError);
        start.run(Neo, NothingSelected);
      } else {
        start.backUpOriginals();
        start.run(Neo, NothingSelected);
      }
      EXPECT_EQ(readFile(game.actors() + "Ghost_Costume01.dcx"), modelContent("neo.dcx"));
    }
    if (c.markerBlockedAtFirstStart) {
      RemoveDirectoryW(win32::toWidePath(marker).c_str());
    } else {
      removeFile(marker);
    }
    Start again{game};
    again.backUpOriginals();
    for (int i = 1; i <= GhostFiles.costumeCount; ++i) {
      const std::string name{GhostFiles.costume(i)};
      EXPECT_EQ(readFile(game.actors() + "back\\" + name), originalContent(name));
    }
    EXPECT_TRUE(fileExists(marker));
    again.run(NothingSelected, NothingSelected);
    expectEveryOriginalInPlace(game);
  }
}

// A model past 2 GiB overflows the copy's byte count.
TEST(Faults, AModelOverTwoGibibytesIsRefusedAndLosesNothing) {
  GameFolder game;
  Start start{game};
  start.backUpOriginals();
  {
    win32::UniqueHandle model{CreateFileW(win32::toWidePath(game.actors() + "neo.dcx").c_str(),
                                          GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
    DWORD returned = 0;
    DeviceIoControl(model.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER size;
    size.QuadPart = 2'147'483'648LL + 100;
    ASSERT_TRUE(SetFilePointerEx(model.get(), size, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(model.get()));
  }
  EXPECT_EQ(failureOf<EIntOverflow>([&] { start.run(Neo, NothingSelected); }), std::string{texts::IntegerOverflow});
  expectEveryCostumeWhole(game);  // no 2 GiB stub left behind
  expectEveryOriginalKept(game);
  removeFile(game.actors() + "neo.dcx");
  writeFile(game.actors() + "neo.dcx", modelContent("neo.dcx"));
  expectUsableAfterwards(game);
}

// Ghost wears Neo when his backup loses a copy or the whole folder, or a
// costume the game lacked at the first start is written by a swap: no later
// start keeps Neo as an original, and no restore puts Neo back as one.
TEST(Faults, AModelInPlaceIsNeverKeptAsTheOriginal) {
  struct Case {
    const char* what;
    std::vector<std::string> notOriginals;
    bool allOriginalsThere;
  };
  const Case cases[] = {
      {"a backup copy deleted after a swap", {"Ghost_Costume01.dcx"}, false},
      {"the backup folder deleted after a swap",
       {"Ghost_Costume01.dcx", "Ghost_Costume02.dcx", "Ghost_Costume03.dcx", "Ghost_Costume04.dcx",
        "Ghost_Costume04b.dcx", "Ghost_Costume05.dcx"},
       false},
      {"a costume missing at the first start, then swapped", {"Ghost_Costume03.dcx"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder game;
    const std::string back = game.actors() + "back\\";
    {
      Start first{game};
      if (c.notOriginals.front() == "Ghost_Costume03.dcx") {
        removeFile(game.actors() + "Ghost_Costume03.dcx");
        EXPECT_THROW(first.backUpOriginals(), EFOpenError);
        // Niobe was never backed up: her folder, made for the second copy of
        // Ghost's record, takes her originals as her restore finds them.
        first.run(Neo, NothingSelected);
      } else {
        first.backUpOriginals();
        first.run(Neo, NothingSelected);
      }
    }
    if (c.notOriginals.size() == 1 && c.notOriginals.front() == "Ghost_Costume01.dcx") {
      removeFile(back + "Ghost_Costume01.dcx");
    } else if (c.notOriginals.size() > 1) {
      for (const auto& name : c.notOriginals) removeFile(back + name);
      removeFile(back + "back.txt");
      removeFile(back + "originals.sha256");
      removeFile(back + "back1-originals.sha256");
      ASSERT_TRUE(RemoveDirectoryW(win32::toWidePath(back).c_str()));
    }

    Start next{game};
    std::vector<std::string> notOriginals;
    std::vector<texts::NotRestoredCopy> missing;
    for (const auto& name : c.notOriginals) {
      notOriginals.push_back(game.actors() + name);
      missing.push_back({texts::BackupCopyMissing, back + name});
    }
    // The whole folder lost, its record comes back from its second copy.
    std::vector<std::string> told{texts::notOriginalsMessage(notOriginals)};
    if (c.notOriginals.size() > 1) {
      told.push_back(texts::filled(texts::RecordMadeAgainFromItsCopy,
                                   {{texts::Path, back + "originals.sha256"},
                                    {texts::OtherPath, game.actors() + "back1\\back-originals.sha256"}}));
    }
    EXPECT_EQ(failureOf<EReport>([&] { next.backUpOriginals(); }), texts::reportMessage(told));
    // The restore goes past each costume without its original, and puts
    // back every other.
    EXPECT_EQ(failureOf<EReport>([&] { next.run(NothingSelected, NothingSelected); }),
              texts::withFullStop(texts::notRestoredMessage(missing)));
    EXPECT_EQ(readFile(game.actors() + "Niobe_Costume05.dcx"), originalContent("Niobe_Costume05.dcx"));
    EXPECT_EQ(readFile(game.actors() + "Ghost_Costume02.dcx"),
              c.notOriginals.size() > 1 ? modelContent("neo.dcx") : originalContent("Ghost_Costume02.dcx"));
    for (const auto& name : c.notOriginals) {
      EXPECT_EQ(readFile(game.actors() + name), modelContent("neo.dcx"));
      EXPECT_FALSE(fileExists(back + name));
    }
    // Another model over Neo loses nothing.
    next.run(Morpheus, NothingSelected);
    EXPECT_EQ(readFile(game.actors() + c.notOriginals.front()), modelContent("Morpheus_coat.dcx"));
    expectNoModelKept(game);
    expectEveryCostumeWhole(game);
  }
}

// A backup copy cut short, changed, or holding a model's bytes never
// replaces the costume in place: the restore leaves that costume as it is,
// names the copy at the end and puts back every other. Where the costume in
// place is still the original, the last one left, neither a swap nor a
// restore loses it: it is kept again first, and the box says so.
TEST(Faults, ADamagedBackupCopyNeverCostsAnOriginal) {
  std::vector<BackupCopyDamage> damages{BackupCopyDamages.begin(), BackupCopyDamages.end()};
  damages.push_back({"a model's bytes", [](std::string& copy) { copy = modelContent("Morpheus_coat.dcx"); }});
  for (const BackupCopyDamage& c : damages) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    const std::string copy = game.actors() + "back\\Ghost_Costume03.dcx";
    Start start{game};
    start.backUpOriginals();
    start.run(Neo, NothingSelected);
    std::string damaged = readFile(copy);
    c.apply(damaged);
    writeFile(copy, damaged);

    Start next{game};
    next.backUpOriginals();
    EXPECT_EQ(failureOf<EReport>([&] { next.run(NothingSelected, NothingSelected); }),
              texts::withFullStop(texts::notRestoredMessage({{texts::BackupCopyDamaged, copy}})));
    EXPECT_EQ(readFile(game.actors() + "Ghost_Costume02.dcx"), originalContent("Ghost_Costume02.dcx"));
    EXPECT_EQ(readFile(game.actors() + "Ghost_Costume04.dcx"), originalContent("Ghost_Costume04.dcx"));
    EXPECT_EQ(readFile(game.actors() + "Ghost_Costume03.dcx"), modelContent("neo.dcx"));
    EXPECT_EQ(readFile(copy), damaged);
    EXPECT_FALSE(fileExists(game.actors() + "Ghost_Costume03.dcx.partial"));

    for (const int ghost : {Neo, NothingSelected}) {
      SCOPED_TRACE(ghost == Neo ? "the original in place, then a swap" : "the original in place, then a restore");
      GameFolder intact;
      const std::string lastOne = intact.actors() + "back\\Ghost_Costume05.dcx";
      Start first{intact};
      first.backUpOriginals();
      std::string hurt = readFile(lastOne);
      c.apply(hurt);
      writeFile(lastOne, hurt);
      Start again{intact};
      again.backUpOriginals();
      // Made again, and told.
      const std::string told = failureOf<EReport>([&] { again.run(ghost, NothingSelected); });
      EXPECT_NE(told.find(message(texts::BackupCopyMadeAgain, lastOne)), std::string::npos) << told;
      EXPECT_EQ(readFile(lastOne), originalContent("Ghost_Costume05.dcx"));
      expectEveryOriginalKept(intact);
      expectUsableAfterwards(intact);
    }
  }
}

// A record that a disk fault, a tool or a hand changed judges no copy, and
// one that cannot be written costs nothing but the record: every start and
// run goes on with the copies, each trusted unless it holds a model's
// bytes, and one box tells what became of the record.
TEST(Faults, ARecordThatFailsOrCannotBeWrittenNeverCostsAnOriginal) {
  struct Case {
    const char* what;
    std::function<void(const std::string& record)> apply;
    bool saved;
  };
  const Case cases[] = {
      {"one digit of a digest changed",
       [](const std::string& record) {
         std::string text = readFile(record);
         char& digit = text[text.find("\n", 160) + 20];
         digit = digit == '0' ? '1' : '0';
         writeFile(record, text);
       },
       true},
      {"20,000 stray names appended",
       [](const std::string& record) {
         std::string text = readFile(record);
         for (int i = 0; i < 20'000; ++i) text += std::string(64, '0') + "  stray" + std::to_string(i) + ".dcx\n";
         writeFile(record, text);
       },
       true},
      {"a folder of its name",
       [](const std::string& record) {
         removeFile(record);
         makeFolder(record + "\\");
       },
       false},
      {"read-only and missing an entry",
       [](const std::string& record) {
         OriginalsRecord withoutTheFirst{GhostFiles};
         for (int i = 2; i <= GhostFiles.costumeCount; ++i) {
           withoutTheFirst.add(GhostFiles.costume(i), fingerprintOf(originalContent(GhostFiles.costume(i))));
         }
         writeFile(record, withoutTheFirst.text());
         setReadOnly(record);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder game;
    const std::string record = game.actors() + "back\\originals.sha256";
    {
      Start first{game};
      first.backUpOriginals();
      first.run(Neo, Morpheus);
    }
    // Its second copy lost too: nothing but the copies is left to tell.
    removeFile(game.actors() + "back1\\back-originals.sha256");
    c.apply(record);

    Start next{game};
    const std::string notSaved =
        texts::withFullStop(message(texts::CannotCreateFile, record, win32::systemErrorText(ERROR_ACCESS_DENIED))) +
        "\n" + std::string{texts::RecordNotSaved};
    EXPECT_EQ(failureOf<EReport>([&] { next.backUpOriginals(); }),
              c.saved ? message(texts::RecordMadeAgain, record) : notSaved);
    if (c.saved) {
      EXPECT_EQ(readFile(record), recordOf(GhostFiles, [](std::string_view name) { return originalContent(name); }));
      next.run(NothingSelected, NothingSelected);
    } else {
      EXPECT_THROW(next.run(NothingSelected, NothingSelected), EReport);
    }
    expectEveryOriginalInPlace(game);
    expectNoModelKept(game);
  }
}

// A game folder backed up before records existed: its next start records
// its copies, and changes nothing else.
TEST(Faults, AnOldBackupGetsItsRecordAndNothingElseChanges) {
  GameFolder game;
  {
    Start first{game};
    first.backUpOriginals();
    first.run(Morpheus, Neo);
  }
  for (const char* folder : {"back\\", "back1\\"}) removeFile(game.actors() + folder + "originals.sha256");
  const std::string before = listFolder(game.actors());
  const std::string ghostBefore = listFolder(game.actors() + "back\\");

  EXPECT_THROW(Start{game}.backUpOriginals(), EReport);  // the record made again is told
  EXPECT_EQ(listFolder(game.actors()), before);
  EXPECT_EQ(listFolder(game.actors() + "back\\"), ghostBefore + " originals.sha256");
  EXPECT_EQ(readFile(game.actors() + "back\\originals.sha256"),
            recordOf(GhostFiles, [](std::string_view name) { return originalContent(name); }));
  EXPECT_EQ(readFile(game.actors() + "back1\\originals.sha256"),
            recordOf(NiobeFiles, [](std::string_view name) { return originalContent(name); }));
  EXPECT_EQ(readFile(game.actors() + "Ghost_Costume01.dcx"), modelContent("Morpheus_coat.dcx"));
  expectUsableAfterwards(game);
}

// What a copy cut short left under its temporary name never blocks the file
// beside it: a read-only leftover goes; a folder of the name is reported
// under its own name.
TEST(Faults, AnUnfinishedCopyLeftBehindNeverBlocksAFileOrTakesItsName) {
  GameFolder game;
  const std::string besideCostume = game.actors() + "Ghost_Costume01.dcx.partial";
  const std::string inBackup = game.actors() + "back\\Ghost_Costume03.dcx.partial";
  makeFolder(game.actors() + "back\\");
  for (const auto& leftover : {besideCostume, inBackup}) {
    writeFile(leftover, "cut short");
    setReadOnly(leftover);
  }
  Start start{game};
  start.backUpOriginals();
  start.run(Neo, Neo);
  EXPECT_FALSE(fileExists(besideCostume));
  EXPECT_FALSE(fileExists(inBackup));
  EXPECT_EQ(readFile(game.actors() + "Ghost_Costume01.dcx"), modelContent("neo.dcx"));

  makeFolder(besideCostume);
  EXPECT_EQ(failureOf<EFDeleteError>([&] { start.run(Morpheus, NothingSelected); }),
            message(texts::CannotDeleteFile, besideCostume, win32::systemErrorText(ERROR_ACCESS_DENIED)));
  EXPECT_EQ(readFile(game.actors() + "Ghost_Costume01.dcx"), modelContent("neo.dcx"));
  RemoveDirectoryW(win32::toWidePath(besideCostume).c_str());

  // A first start cut short at Ghost's third copy left it read-only: the
  // next start completes both backups. A folder in its place is named.
  GameFolder cutShort{"cut short"};
  const std::string leftover = cutShort.actors() + "back\\Ghost_Costume03.dcx.partial";
  makeFolder(cutShort.actors() + "back\\");
  writeFile(cutShort.actors() + "back\\back.txt", std::string(1, '\0'));
  writeFile(leftover, "cut short");
  setReadOnly(leftover);
  Start{cutShort}.backUpOriginals();
  EXPECT_EQ(readFile(cutShort.actors() + "back\\Ghost_Costume03.dcx"), originalContent("Ghost_Costume03.dcx"));
  EXPECT_TRUE(fileExists(cutShort.actors() + "back1\\Niobe_Costume05.dcx"));

  removeFile(cutShort.actors() + "back\\Ghost_Costume03.dcx");
  makeFolder(leftover);
  EXPECT_EQ(failureOf<EFDeleteError>([&] { Start{cutShort}.backUpOriginals(); }),
            message(texts::CannotDeleteFile, leftover, win32::systemErrorText(ERROR_ACCESS_DENIED)));
  RemoveDirectoryW(win32::toWidePath(leftover).c_str());
}

TEST(BadInput, UnusualGameFoldersWork) {
  for (const std::string& name : {std::string{"Enter the Matrix"}, std::string{"v1.2.final..game"},
                                  std::string{"Игры Матрица"}, std::string{"游戏 マトリックス"}}) {
    SCOPED_TRACE(name);
    GameFolder game{name};
    Start{game}.backUpOriginals();
    expectUsableAfterwards(game);
  }
  // A game folder whose paths pass 260 characters.
  TempFolder parent{"long"};
  std::string path = parent.path();
  while (path.size() < 300) {
    path += "a folder with a long name\\";
    makeFolder(path);
  }
  const TempFolder deep{path, "game"};
  GameFolder game{deep, "inner"};
  Start{game}.backUpOriginals();
  expectUsableAfterwards(game);
}

// The test command prepares a game folder that the tests' user may read but
// not change, where it can.
TEST(BadInput, AReadOnlyGameFolderIsReportedAndLosesNothing) {
  const std::string path = preparedFolder("QORVEL_READ_ONLY_GAME");
  if (path.empty()) GTEST_SKIP() << "no read-only game folder prepared (QORVEL_READ_ONLY_GAME)";
  win32::Win32FileSystem files;
  CountingMessageStep messages{CountingMessageStep::Pauses::Slept};
  FakeGame game;
  CostumeManager manager{files, messages, game};
  const std::string notMade = "Invalid filename.\n" + message(texts::BackupFolderNotMade, path + "actors\\back");
  EXPECT_EQ(failureOf<EInOutError>([&] { manager.backUpOriginals(path + "Qorvel.exe"); }), notMade);
  TestWindow lists = fixedLists(Neo, Neo);
  EXPECT_EQ(failureOf<EInOutError>([&] { manager.okAndPlay(lists); }), notMade);
  EXPECT_EQ(readFile(path + "actors\\Ghost_Costume01.dcx"), originalContent("Ghost_Costume01.dcx"));
}

}  // namespace
}  // namespace qorvel::testing
