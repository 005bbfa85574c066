#include "costumes/copy_step.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/messages.h"
#include "tests/core/failure_of.h"
#include "tests/core/fake_file_system.h"
#include "tests/core/records.h"

namespace qorvel::testing {
namespace {

constexpr DosDateTime SourceTime{0x5A21, 0x52B2};

// The two folders a copy goes between, fresh for each test, or for each row
// of a table.
struct CopyBetweenFolders {
  CopyBetweenFolders() { files.folders = {"C:", "C:\\a", "C:\\b"}; }

  void addSource(std::string content, const std::string& path = "C:\\a\\src.dcx") {
    files.files[path] = FakeFile{std::move(content), SourceTime};
  }

  void copy(const std::string& source = "C:\\a\\src.dcx", const std::string& dest = "C:\\b\\dst.dcx",
            CopyStep::Fallback fallback = CopyStep::Fallback::None) {
    copyStep.copy(source, dest, fallback);
  }

  template <class E>
  std::string copyFailure(const std::string& source = "C:\\a\\src.dcx",
                          const std::string& dest = "C:\\b\\dst.dcx") {
    return failureOf<E>([&] { copy(source, dest); });
  }

  FakeFileSystem files;
  CountingMessageStep messages;
  CopyStep copyStep{files, messages};
};

class CopyStepTest : public ::testing::Test, protected CopyBetweenFolders {};

// Messages are handled before every read: once more than the whole blocks.
TEST_F(CopyStepTest, CopiesInBlocksWithAMessageStepBeforeEachRead) {
  struct Case {
    std::size_t size;
    int messageSteps;
  };
  constexpr std::size_t Block = CopyStep::BlockSize;
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{Block - 1, 1}, Case{Block, 2}, Case{Block + 1, 2},
                        Case{2 * Block, 3}, Case{4 * Block + Block / 2, 5}}) {
    SCOPED_TRACE(c.size);
    std::string content(c.size, '\0');
    for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 7 + 3);
    addSource(content);
    messages.steps.clear();

    copy();

    EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, content);
    EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").time, SourceTime);
    ASSERT_EQ(messages.steps.size(), static_cast<std::size_t>(c.messageSteps));
    EXPECT_EQ(messages.steps.front(), MessageStep::When::Always);
    EXPECT_EQ(files.openNow, 0);
  }
}

TEST_F(CopyStepTest, ALongerDestinationEndsAsLongAsTheSource) {
  addSource("short");
  files.files["C:\\b\\dst.dcx"] = FakeFile{std::string(3000, 'x')};
  copy();
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "short");
}

TEST_F(CopyStepTest, ASourceWithoutATimeLeavesTheTimeOfWriting) {
  addSource("abc");
  files.files["C:\\a\\src.dcx"].hasTime = false;
  copy();
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").time, TimeOfWriting);
}

// A copy that fails raises the error of the call that failed, naming the
// file it concerns, and leaves every file as it was: never a shortened file
// that could later pass for a whole one, never a partial copy, never a file
// left open.
TEST_F(CopyStepTest, AFailedCopyRaisesItsErrorAndLeavesTheFilesAsTheyWere) {
  using Failure = std::string (CopyBetweenFolders::*)(const std::string&, const std::string&);
  struct Case {
    std::string_view what;
    std::function<void(CopyBetweenFolders&)> setUp;
    std::string source;
    std::string dest;
    Failure failure;  // of the error type the copy raises
    std::string message;
    // What the files hold after it: none for a file that is not there.
    std::vector<std::pair<std::string, std::optional<std::string>>> filesAfter;
    // Refused before anything is written: no copy made, no block passed.
    bool refusedBeforeWriting;
  };
  const std::string src = "C:\\a\\src.dcx";
  const std::string dst = "C:\\b\\dst.dcx";
  const std::string partial = dst + ".partial";
  const Case cases[] = {
      {"a missing source", [&](CopyBetweenFolders& w) { w.files.files[dst] = FakeFile{"keep"}; }, src, dst,
       &CopyBetweenFolders::copyFailure<EFOpenError>,
       message(texts::CannotOpenFile, "full:" + src, "System text 2"), {{dst, "keep"}, {partial, {}}}, true},
      {"a refused destination",
       [&](CopyBetweenFolders& w) {
         w.addSource("abc");
         w.files.readOnly.insert(dst);
         w.files.files[dst] = FakeFile{"keep"};
       },
       src, dst, &CopyBetweenFolders::copyFailure<EFCreateError>,
       message(texts::CannotCreateFile, "full:" + dst, "System text 5"),
       {{src, "abc"}, {dst, "keep"}, {partial, {}}}, true},
      {"a file copied onto itself", [&](CopyBetweenFolders& w) { w.addSource("same"); }, src, src,
       &CopyBetweenFolders::copyFailure<EFCreateError>,
       message(texts::CannotCreateFile, "full:" + src, "System text 32"), {{src, "same"}, {src + ".partial", {}}},
       true},
      {"a read failing midway",
       [&](CopyBetweenFolders& w) {
         w.addSource(std::string(5000, 'r'));
         w.files.failReadAt[src] = 3000;
       },
       src, dst, &CopyBetweenFolders::copyFailure<EReadError>,
       message(texts::CannotReadFile, "full:" + src, "System text 23"),
       {{src, std::string(5000, 'r')}, {dst, {}}, {partial, {}}}, false},
      // A full disk midway.
      {"a short write",
       [&](CopyBetweenFolders& w) {
         w.addSource(std::string(5000, 'w'));
         w.files.files[dst] = FakeFile{"keep"};
         w.files.shortWriteAt[partial] = 2500;
       },
       src, dst, &CopyBetweenFolders::copyFailure<EWriteError>,
       message(texts::CannotWriteFile, "full:" + dst, "System text 112"), {{dst, "keep"}, {partial, {}}}, false},
      // A file may store its writes after they answered: their failure
      // surfaces once the copy is finished, and still names the copy.
      {"a write failing when the copy is finished",
       [&](CopyBetweenFolders& w) {
         w.addSource(std::string(5000, 'w'));
         w.files.files[dst] = FakeFile{"keep"};
         w.files.failFinishWriting.insert(partial);
       },
       src, dst, &CopyBetweenFolders::copyFailure<EWriteError>,
       message(texts::CannotWriteFile, "full:" + dst, "System text 112"), {{dst, "keep"}, {partial, {}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CopyBetweenFolders w;
    c.setUp(w);

    EXPECT_EQ((w.*c.failure)(c.source, c.dest), c.message);

    for (const auto& [path, content] : c.filesAfter) {
      SCOPED_TRACE(path);
      ASSERT_EQ(w.files.files.contains(path), content.has_value());
      if (content) {
        EXPECT_EQ(w.files.files.at(path).content, *content);
      }
    }
    EXPECT_EQ(w.files.openNow, 0);
    if (c.refusedBeforeWriting) {
      EXPECT_TRUE(w.files.callsOf("create").empty());
      EXPECT_TRUE(w.messages.steps.empty());
    }
  }
}

// A file layer that answers a read short in the middle of a file (a
// network share, a filter) never ends a copy early: the copy, the checked
// copy and the fingerprint all take the whole file.
TEST_F(CopyStepTest, AReadAnsweredShortInTheMiddleNeverShortensACopy) {
  std::string content(5 * CopyStep::BlockSize + 300, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 13 + 5);
  addSource(content);
  files.shortReads["C:\\a\\src.dcx"] = 700;

  copy();
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, content);
  EXPECT_EQ(copyStep.fingerprintOf("C:\\a\\src.dcx"), fingerprintOf(content));
  const auto checked = copyStep.copyChecked("C:\\a\\src.dcx", "C:\\b\\kept.dcx", CopyStep::Durability::OnDisk,
                                            CopyStep::Fallback::None, [](const Fingerprint&) { return true; });
  EXPECT_EQ(checked.source, fingerprintOf(content));
  EXPECT_EQ(files.files.at("C:\\b\\kept.dcx").content, content);
}

// Where renaming over the destination is refused for good (a reader that
// shares writing but not deletion, a filter that cannot rename over a
// file), the whole copy's bytes go over the destination in place, with the
// source's time, and the copy beside it goes. A destination that cannot be
// written in place either is reported with the rename's error.
TEST_F(CopyStepTest, ARenameRefusedForGoodWritesTheCopyOverTheDestinationInPlace) {
  const std::string content(3 * CopyStep::BlockSize + 5, 'm');
  addSource(content);
  files.files["C:\\b\\dst.dcx"] = FakeFile{std::string(10 * CopyStep::BlockSize, 'o')};
  files.refuseRenameOver.insert("C:\\b\\dst.dcx");
  messages.steps.clear();

  copy();
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, content);
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").time, SourceTime);
  EXPECT_FALSE(files.files.contains("C:\\b\\dst.dcx.partial"));
  EXPECT_EQ(files.callsOf("overwrite-shared"), std::vector<std::string>{"C:\\b\\dst.dcx"});
  EXPECT_EQ(files.callsOf("flush"), std::vector<std::string>{"C:\\b\\dst.dcx"});
  // The window stays live while the bytes pass a second time.
  EXPECT_EQ(messages.steps.size(), 2 * (content.size() / CopyStep::BlockSize + 1));
  EXPECT_EQ(files.openNow, 0);

  files.refuseRenameOver.insert("C:\\b\\new.dcx");
  EXPECT_EQ(copyFailure<EFCreateError>("C:\\a\\src.dcx", "C:\\b\\new.dcx"),
            message(texts::CannotCreateFile, "full:C:\\b\\new.dcx", "System text 5"));
  EXPECT_FALSE(files.files.contains("C:\\b\\new.dcx"));
  EXPECT_FALSE(files.files.contains("C:\\b\\new.dcx.partial"));
}

// The pauses of a file held for good: growing, about a second in all.
const std::vector<std::uint32_t> PausesForAHeldFile{10, 20, 40, 80, 160, 320, 370};

// A file that another program holds for a moment (a scanner reading what
// was just written) is tried again after each pause, which the message step
// spends on the window's messages, until it is free or the pauses have
// added up to about a second.
TEST_F(CopyStepTest, AFileHeldForAMomentIsWaitedForWhileTheWindowAnswers) {
  struct Case {
    const char* held;
    int tries;
    std::string failure;  // none when the copy is made
  };
  const Case cases[] = {
      {"C:\\a\\src.dcx", 7, ""},
      {"C:\\b\\dst.dcx", 7, ""},
      {"C:\\b\\dst.dcx.partial", 7, ""},
      {"C:\\a\\src.dcx", 8, message(texts::CannotOpenFile, "full:C:\\a\\src.dcx", "System text 32")},
      {"C:\\b\\dst.dcx", 8, message(texts::CannotCreateFile, "full:C:\\b\\dst.dcx", "System text 32")},
      {"C:\\b\\dst.dcx.partial", 8, message(texts::CannotCreateFile, "full:C:\\b\\dst.dcx", "System text 32")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string{c.held} + " for " + std::to_string(c.tries));
    addSource("new");
    files.files["C:\\b\\dst.dcx"] = FakeFile{"previous"};
    files.heldForTries = {{c.held, c.tries}};
    messages.pauses.clear();
    int handled = 0;
    messages.onPause = [&](std::size_t) { ++handled; };

    if (c.failure.empty()) {
      copy();
      EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "new");
    } else {
      EXPECT_EQ(failureOf<Error>([&] { copy(); }), c.failure);
      EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "previous");
    }
    EXPECT_EQ(messages.pauses, PausesForAHeldFile);
    EXPECT_EQ(handled, 7);
    EXPECT_FALSE(files.files.contains("C:\\b\\dst.dcx.partial"));
    EXPECT_EQ(files.openNow, 0);
  }
}

// A scanner opens the copy beside the destination as it is closed: the
// rename over the destination, or the copy's removal when it is not to be
// used, waits for it. A copy that still cannot go is left, harmless, and
// named once by takeLeftovers.
TEST_F(CopyStepTest, ACopyBesideTheDestinationThatAScannerHoldsIsWaitedFor) {
  struct Case {
    bool accepted;
    int tries;
    bool left;
  };
  const std::string partial = "C:\\b\\dst.dcx.partial";
  for (const Case& c : {Case{true, 3, false}, Case{false, 3, false}, Case{false, 8, true}}) {
    SCOPED_TRACE(std::to_string(c.accepted) + " " + std::to_string(c.tries));
    addSource("new");
    files.files["C:\\b\\dst.dcx"] = FakeFile{"previous"};
    files.heldForTries.clear();
    // Once the copy's bytes have passed, as its writer lets it go.
    messages.onStep = [&](std::size_t) { files.heldForTries[partial] = c.tries; };
    messages.pauses.clear();

    copyStep.copyChecked("C:\\a\\src.dcx", "C:\\b\\dst.dcx", CopyStep::Durability::OnDisk, CopyStep::Fallback::None,
                         [&](const Fingerprint&) { return c.accepted; });
    EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, c.accepted ? "new" : "previous");
    EXPECT_EQ(files.files.contains(partial), c.left);
    EXPECT_EQ(messages.pauses.size(), static_cast<std::size_t>(c.left ? 7 : 3));
    const auto leftovers = copyStep.takeLeftovers();
    if (c.left) {
      ASSERT_EQ(leftovers.size(), 1u);
      EXPECT_EQ(leftovers[0].fullPath, "full:" + partial);
      EXPECT_EQ(leftovers[0].systemText, "System text 32");
    } else {
      EXPECT_TRUE(leftovers.empty());
    }
    EXPECT_TRUE(copyStep.takeLeftovers().empty());
    files.files.erase(partial);
  }
}

// A folder that lets no new file be made (permissions set file by file, a
// filter) while its files may be written: a costume, whose original is safe
// in the backup, gets the bytes in place once they are accepted, and the
// next costume there goes in place at once; any other file fails, naming
// itself, and is left as it was.
TEST_F(CopyStepTest, AFolderThatRefusesNewFilesGetsACostumeWrittenInPlace) {
  const std::string content(3 * CopyStep::BlockSize + 5, 'm');
  addSource(content);
  for (const char* name : {"one", "two", "three", "kept"}) {
    files.files["C:\\b\\" + std::string{name} + ".dcx"] = FakeFile{std::string(5 * CopyStep::BlockSize, 'o')};
  }
  files.refuseNewFilesIn.insert("C:\\b");

  copy("C:\\a\\src.dcx", "C:\\b\\one.dcx", CopyStep::Fallback::InPlace);
  EXPECT_EQ(files.files.at("C:\\b\\one.dcx").content, content);
  EXPECT_EQ(files.files.at("C:\\b\\one.dcx").time, SourceTime);
  EXPECT_EQ(files.callsOf("flush"), std::vector<std::string>{"C:\\b\\one.dcx"});

  const std::size_t creates = files.callsOf("create").size();
  messages.pauses.clear();
  copy("C:\\a\\src.dcx", "C:\\b\\two.dcx", CopyStep::Fallback::InPlace);
  EXPECT_EQ(files.files.at("C:\\b\\two.dcx").content, content);
  EXPECT_EQ(files.callsOf("create").size(), creates);
  EXPECT_TRUE(messages.pauses.empty());

  const auto refused = copyStep.copyChecked("C:\\a\\src.dcx", "C:\\b\\three.dcx", CopyStep::Durability::AsWritten,
                                            CopyStep::Fallback::InPlace, [](const Fingerprint&) { return false; });
  EXPECT_FALSE(refused.replaced);
  EXPECT_EQ(files.files.at("C:\\b\\three.dcx").content, std::string(5 * CopyStep::BlockSize, 'o'));

  EXPECT_EQ(copyFailure<EFCreateError>("C:\\a\\src.dcx", "C:\\b\\kept.dcx"),
            message(texts::CannotCreateFile, "full:C:\\b\\kept.dcx", "System text 5"));
  EXPECT_EQ(files.files.at("C:\\b\\kept.dcx").content, std::string(5 * CopyStep::BlockSize, 'o'));
  EXPECT_FALSE(files.files.contains("C:\\b\\kept.dcx.partial"));
  EXPECT_EQ(files.openNow, 0);
}

// The byte count is a signed 32-bit number.
TEST_F(CopyStepTest, ASourceOverTwoGibibytesOverflowsAndLeavesNoPartialCopy) {
  constexpr std::uint64_t largest = 2'147'483'647;
  files.files["C:\\a\\big.dcx"] = FakeFile{"", SourceTime, true, largest};
  files.discardWritesTo.insert("C:\\b\\big.dcx.partial");
  copy("C:\\a\\big.dcx", "C:\\b\\big.dcx");
  EXPECT_EQ(files.files.at("C:\\b\\big.dcx").size(), largest);

  files.files["C:\\a\\big.dcx"].zeros = largest + 1;
  EXPECT_EQ(copyFailure<EIntOverflow>("C:\\a\\big.dcx", "C:\\b\\big.dcx"), std::string{texts::IntegerOverflow});
  EXPECT_EQ(files.files.at("C:\\b\\big.dcx").size(), largest);
  EXPECT_FALSE(files.files.contains("C:\\b\\big.dcx.partial"));
  EXPECT_EQ(files.openNow, 0);
}

}  // namespace
}  // namespace qorvel::testing

namespace qorvel::testing {
namespace {

// The only copy of an original appears under its name only when whole, and
// only when its bytes pass the check.
class CheckedCopyTest : public CopyStepTest {
 protected:
  CheckedCopyTest() {
    addSource(std::string(3000, 's'));
    files.files["C:\\b\\dst.dcx"] = FakeFile{"previous"};
  }

  CopyStep::CheckedCopy keep(bool accept = true) {
    return copyStep.copyChecked("C:\\a\\src.dcx", "C:\\b\\dst.dcx", CopyStep::Durability::OnDisk,
                                CopyStep::Fallback::None, [&](const Fingerprint& bytes) {
                                  seen.push_back(bytes);
                                  return accept;
                                });
  }

  template <class E>
  std::string keepFailure() {
    return failureOf<E>([&] { keep(); });
  }

  std::vector<Fingerprint> seen;
};

TEST_F(CheckedCopyTest, WritesUnderATemporaryNameThenRenames) {
  const auto checked = keep();
  EXPECT_EQ(files.calls, (std::vector<std::string>{
                             "open C:\\a\\src.dcx", "claim C:\\b\\dst.dcx",
                             "create C:\\b\\dst.dcx.partial",
                             "flush C:\\b\\dst.dcx.partial", "replace C:\\b\\dst.dcx"}));
  EXPECT_TRUE(checked.replaced);
  EXPECT_EQ(checked.source, fingerprintOf(std::string(3000, 's')));
  EXPECT_EQ(seen, std::vector<Fingerprint>{checked.source});
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, std::string(3000, 's'));
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").time, SourceTime);
  EXPECT_FALSE(files.files.contains("C:\\b\\dst.dcx.partial"));
}

TEST_F(CheckedCopyTest, BytesThatFailTheCheckLeaveTheDestinationAsItWas) {
  const auto checked = keep(false);
  EXPECT_FALSE(checked.replaced);
  EXPECT_EQ(checked.source, fingerprintOf(std::string(3000, 's')));
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "previous");
  EXPECT_FALSE(files.files.contains("C:\\b\\dst.dcx.partial"));
  EXPECT_TRUE(files.callsOf("flush").empty());
  EXPECT_TRUE(files.callsOf("replace").empty());
  EXPECT_EQ(files.openNow, 0);
}

TEST_F(CheckedCopyTest, AFailureLeavesThePreviousFileAndNoPartOfTheCopy) {
  files.failReadAt["C:\\a\\src.dcx"] = 2000;
  EXPECT_EQ(keepFailure<EReadError>(), message(texts::CannotReadFile, "full:C:\\a\\src.dcx", "System text 23"));
  files.failReadAt.clear();

  files.failFlush.insert("C:\\b\\dst.dcx.partial");
  EXPECT_EQ(keepFailure<EWriteError>(), message(texts::CannotWriteFile, "full:C:\\b\\dst.dcx", "System text 112"));
  files.failFlush.clear();

  files.readOnly.insert("C:\\b\\dst.dcx");
  EXPECT_EQ(keepFailure<EFCreateError>(), message(texts::CannotCreateFile, "full:C:\\b\\dst.dcx", "System text 5"));

  files.folders.erase("C:\\b");
  EXPECT_EQ(keepFailure<EFCreateError>(), message(texts::CannotCreateFile, "full:C:\\b\\dst.dcx", "System text 3"));

  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "previous");
  EXPECT_FALSE(files.files.contains("C:\\b\\dst.dcx.partial"));
  EXPECT_EQ(files.openNow, 0);
}

TEST_F(CheckedCopyTest, ReadsAFileThroughForItsFingerprintAndWritesARecordWhole) {
  EXPECT_EQ(copyStep.fingerprintOf("C:\\a\\src.dcx"), fingerprintOf(std::string(3000, 's')));
  // A step before each read: the whole blocks, then the rest.
  EXPECT_EQ(messages.steps.size(), 3000 / CopyStep::BlockSize + 1);

  copyStep.writeToKeep("record\n", "C:\\b\\record.txt");
  EXPECT_EQ(files.files.at("C:\\b\\record.txt").content, "record\n");
  EXPECT_EQ(files.callsOf("flush"), std::vector<std::string>{"C:\\b\\record.txt.partial"});
  EXPECT_EQ(copyStep.readSmall("C:\\b\\record.txt", 7), "record\n");
  // A file larger than asked is not read whole: the block that passes the
  // limit ends it, before the read that would fail.
  files.files["C:\\b\\large.txt"] = FakeFile{std::string(100 * CopyStep::BlockSize, 'x')};
  files.failReadAt["C:\\b\\large.txt"] = 3 * CopyStep::BlockSize;
  EXPECT_EQ(copyStep.readSmall("C:\\b\\record.txt", 6), std::nullopt);
  EXPECT_EQ(copyStep.readSmall("C:\\b\\large.txt", CopyStep::BlockSize), std::nullopt);
  EXPECT_EQ(files.openNow, 0);
}

// What a copy cut short left under the temporary name goes before the next
// copy, read-only or not; what cannot go is named itself, never the file
// beside it.
TEST_F(CheckedCopyTest, AnUnfinishedCopyLeftBehindIsRemovedOrNamed) {
  const std::string partial = "C:\\b\\dst.dcx.partial";
  files.files[partial] = FakeFile{"left by a copy that was cut short"};
  files.readOnly.insert(partial);
  copy("C:\\a\\src.dcx", "C:\\b\\dst.dcx");
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, std::string(3000, 's'));
  EXPECT_FALSE(files.files.contains(partial));

  struct Case {
    const char* left;
    bool folder;
    const char* systemText;
  };
  for (const Case& c : {Case{"a folder", true, "System text 5"},
                        Case{"a file another program holds", false, "System text 32"}}) {
    SCOPED_TRACE(c.left);
    files.files["C:\\b\\dst.dcx"] = FakeFile{"previous"};
    files.folders.erase(partial);
    files.heldElsewhere.clear();
    files.files.erase(partial);
    if (c.folder) {
      files.folders.insert(partial);
    } else {
      files.files[partial] = FakeFile{"held"};
      files.heldElsewhere.insert(partial);
    }
    EXPECT_EQ(keepFailure<EFDeleteError>(), message(texts::CannotDeleteFile, "full:" + partial, c.systemText));
    EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "previous");
    EXPECT_EQ(files.openNow, 0);
  }
}

}  // namespace
}  // namespace qorvel::testing
