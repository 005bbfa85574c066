#include "costumes/read_only_files.h"

#include <gtest/gtest.h>

#include "costumes/copy_step.h"
#include "costumes/errors.h"
#include "costumes/player_texts.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/failure_of.h"
#include "tests/core/fake_file_system.h"
#include "tests/core/messages.h"

namespace qorvel::testing {
namespace {

const std::string Left = "C:\\b\\dst.dcx.partial";

// What is under a leftover's name decides what its removal asks of the
// file system: a read-only file has its flag cleared first, a folder is
// not touched, and nothing at all is not removed.
TEST(LeftoverRemoval, ClearsTheFlagOfAReadOnlyFileAloneAndRemovesOnlyWhatIsThere) {
  struct Case {
    const char* left;
    bool file;
    bool folder;
    bool readOnly;
    bool held;
    SystemError answer;
    std::vector<std::string> calls;
    bool gone;
  };
  for (const Case& c : {
           Case{"nothing", false, false, false, false, 0, {}, true},
           Case{"a file", true, false, false, false, 0, {"remove " + Left}, true},
           Case{"a read-only file", true, false, true, false, 0, {"writable " + Left, "remove " + Left}, true},
           Case{"a read-only file another program holds", true, false, true, true, SharingViolation,
                {"writable " + Left, "remove " + Left}, false},
           Case{"a folder", false, true, false, false, AccessDenied, {"remove " + Left}, false},
           Case{"a read-only folder", false, true, true, false, AccessDenied, {"remove " + Left}, false},
       }) {
    SCOPED_TRACE(c.left);
    FakeFileSystem files;
    files.folders = {"C:", "C:\\b"};
    if (c.file) files.files[Left] = FakeFile{"left by a copy that was cut short"};
    if (c.folder) files.folders.insert(Left);
    if (c.readOnly) files.readOnly.insert(Left);
    if (c.held) files.heldElsewhere.insert(Left);

    EXPECT_EQ(removeLeftover(files, Left), c.answer);
    EXPECT_EQ(files.calls, c.calls);
    EXPECT_EQ(files.files.contains(Left) || files.folders.contains(Left), !c.gone && (c.file || c.folder));
  }
}

// The in-memory file system renames over a read-only file, as Wine does:
// the refusal that Windows gives comes from the rule alone.
TEST(RenameOverUnlessReadOnly, RefusesAReadOnlyDestinationAndLeavesBothFilesAsTheyWere) {
  struct Case {
    const char* dest;
    bool exists;
    bool readOnly;
    SystemError answer;
  };
  for (const Case& c : {Case{"missing", false, false, 0}, Case{"writable", true, false, 0},
                        Case{"read-only", true, true, AccessDenied}}) {
    SCOPED_TRACE(c.dest);
    FakeFileSystem files;
    files.folders = {"C:", "C:\\b"};
    files.files[Left] = FakeFile{"copy"};
    if (c.exists) files.files["C:\\b\\dst.dcx"] = FakeFile{"previous"};
    if (c.readOnly) files.readOnly.insert("C:\\b\\dst.dcx");

    EXPECT_EQ(renameOverUnlessReadOnly(files, Left, "C:\\b\\dst.dcx"), c.answer);
    const bool renamed = c.answer == 0;
    EXPECT_EQ(files.files.contains(Left), !renamed);
    EXPECT_EQ(files.callsOf("replace").size(), renamed ? 1u : 0u);
    if (renamed || c.exists) {
      EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, renamed ? "copy" : "previous");
    }
  }
}

// A destination made read-only by another program while its copy was being
// written is not replaced: the rename is refused as on Windows, writing in
// place is refused too, and the copy beside it goes.
TEST(RenameOverUnlessReadOnly, ACopyWhoseDestinationTurnsReadOnlyLeavesItAsItWas) {
  FakeFileSystem files;
  files.folders = {"C:", "C:\\a", "C:\\b"};
  files.files["C:\\a\\src.dcx"] = FakeFile{std::string(3000, 's')};
  files.files["C:\\b\\dst.dcx"] = FakeFile{"previous"};
  CountingMessageStep messages;
  CopyStep copyStep{files, messages};

  const std::string failure = failureOf<EFCreateError>([&] {
    copyStep.copyChecked("C:\\a\\src.dcx", "C:\\b\\dst.dcx", CopyStep::Durability::OnDisk, CopyStep::Fallback::None,
                         [&](const Fingerprint&) {
                           files.readOnly.insert("C:\\b\\dst.dcx");
                           return true;
                         });
  });
  EXPECT_EQ(failure, message(texts::CannotCreateFile, "full:C:\\b\\dst.dcx", "System text 5"));
  EXPECT_EQ(files.files.at("C:\\b\\dst.dcx").content, "previous");
  EXPECT_FALSE(files.files.contains(Left));
  EXPECT_TRUE(files.callsOf("replace").empty());
  EXPECT_EQ(files.openNow, 0);
}

}  // namespace
}  // namespace qorvel::testing
