#include "costumes/copy_step.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/win32/win32_file_system.h"
#include "app/win32/system_error_text.h"
#include "app/win32/utf.h"
#include "costumes/errors.h"
#include "tests/core/counting_message_step.h"
#include "tests/core/messages.h"
#include "tests/core/failure_of.h"
#include "tests/core/records.h"
#include "tests/win32/game_folder.h"

namespace qorvel::testing {
namespace {

class CopyStepOnWindows : public ::testing::Test {
 protected:
  void copy(const std::string& source, const std::string& dest) {
    copyStep.copy(source, dest, CopyStep::Fallback::None);
  }

  template <class E>
  std::string copyFailure(const std::string& source, const std::string& dest) {
    return failureOf<E>([&] { copy(source, dest); });
  }

  TempFolder folder;
  const std::string source = folder.path() + "source.dcx";
  const std::string dest = folder.path() + "dest.dcx";
  win32::Win32FileSystem files;
  CountingMessageStep messages{CountingMessageStep::Pauses::Slept};
  CopyStep copyStep{files, messages};
};

TEST_F(CopyStepOnWindows, CopiesEverySizeWithAMessageStepBeforeEachRead) {
  struct Case {
    std::size_t size;
    std::size_t messageSteps;
  };
  constexpr std::size_t Block = CopyStep::BlockSize;
  for (const Case& c : {Case{0, 1}, Case{Block, 2}, Case{Block + 1, 2}, Case{2 * Block, 3}}) {
    SCOPED_TRACE(c.size);
    std::string content(c.size, '\0');
    for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i % 251);
    writeFile(source, content);
    messages.steps.clear();
    copy(source, dest);
    EXPECT_EQ(readFile(dest), content);
    EXPECT_EQ(messages.steps.size(), c.messageSteps);
  }
}

TEST_F(CopyStepOnWindows, ALongerDestinationEndsEqualToTheSource) {
  writeFile(source, "short");
  writeFile(dest, std::string(5000, 'x'));
  copy(source, dest);
  EXPECT_EQ(readFile(dest), "short");
}

// The time travels as a DOS time: whole seconds, odd ones rounded down.
TEST_F(CopyStepOnWindows, TheCopyBearsTheSourcesTimeToTheEvenSecond) {
  struct Case {
    WORD second, milliseconds, expectedSecond;
  };
  for (const Case& c : {Case{37, 600, 36}, Case{36, 0, 36}, Case{39, 999, 38}}) {
    writeFile(source, "timed");
    setLastWriteLocal(source, SYSTEMTIME{2024, 3, 0, 14, 10, 21, c.second, c.milliseconds});
    copy(source, dest);
    const SYSTEMTIME stamped = lastWriteLocal(dest);
    EXPECT_EQ(stamped.wYear, 2024);
    EXPECT_EQ(stamped.wDay, 14);
    EXPECT_EQ(stamped.wHour, 10);
    EXPECT_EQ(stamped.wMinute, 21);
    EXPECT_EQ(stamped.wSecond, c.expectedSecond);
    EXPECT_EQ(stamped.wMilliseconds, 0);
  }
}

TEST_F(CopyStepOnWindows, ASourceHeldOpenElsewhereCannotBeOpened) {
  writeFile(source, "held");
  const auto held = holdOpen(source);
  EXPECT_EQ(copyFailure<EFOpenError>(source, dest),
            message(texts::CannotOpenFile, source, win32::systemErrorText(ERROR_SHARING_VIOLATION)));
  EXPECT_FALSE(fileExists(dest));
}

TEST_F(CopyStepOnWindows, AMissingSourceIsNamedInTheOpenError) {
  EXPECT_EQ(copyFailure<EFOpenError>(source, dest),
            message(texts::CannotOpenFile, source, win32::systemErrorText(ERROR_FILE_NOT_FOUND)));
}

// Each refused destination keeps its content, and nothing is left open.
TEST_F(CopyStepOnWindows, ARefusedDestinationGivesTheCreateErrorAndStaysAsItWas) {
  writeFile(source, "new");
  const std::string missingFolder = folder.path() + "missing\\dest.dcx";
  EXPECT_EQ(copyFailure<EFCreateError>(source, missingFolder),
            message(texts::CannotCreateFile, missingFolder, win32::systemErrorText(ERROR_PATH_NOT_FOUND)));

  writeFile(dest, "kept");
  {
    const auto held = holdOpen(dest);
    EXPECT_EQ(copyFailure<EFCreateError>(source, dest),
              message(texts::CannotCreateFile, dest, win32::systemErrorText(ERROR_SHARING_VIOLATION)));
  }
  EXPECT_EQ(readFile(dest), "kept");

  setReadOnly(dest);
  EXPECT_EQ(copyFailure<EFCreateError>(source, dest),
            message(texts::CannotCreateFile, dest, win32::systemErrorText(ERROR_ACCESS_DENIED)));
  EXPECT_EQ(readFile(dest), "kept");

  EXPECT_THROW(copy(source, source), EFCreateError);
  EXPECT_EQ(readFile(source), "new");
  // The source was closed after every failure: it can be replaced now.
  writeFile(source, "replaced");
}

TEST_F(CopyStepOnWindows, ACheckedCopyAppearsOnlyOnceCompleteAndAccepted) {
  const auto keep = [&](bool accept) {
    return copyStep.copyChecked(source, dest, CopyStep::Durability::OnDisk, CopyStep::Fallback::None,
                                [&](const Fingerprint&) { return accept; });
  };
  writeFile(source, "abc");
  writeFile(dest, "previous");
  const auto refused = keep(false);
  EXPECT_FALSE(refused.replaced);
  EXPECT_EQ(refused.source, fingerprintOf("abc"));
  EXPECT_EQ(readFile(dest), "previous");
  EXPECT_FALSE(fileExists(dest + ".partial"));

  EXPECT_TRUE(keep(true).replaced);
  EXPECT_EQ(readFile(dest), "abc");
  EXPECT_EQ(copyStep.fingerprintOf(dest), fingerprintOf("abc"));

  setReadOnly(dest);
  writeFile(source, "newer");
  EXPECT_EQ(failureOf<EFCreateError>([&] { keep(true); }),
            message(texts::CannotCreateFile, dest, win32::systemErrorText(ERROR_ACCESS_DENIED)));
  EXPECT_EQ(readFile(dest), "abc");
  EXPECT_FALSE(fileExists(dest + ".partial"));
}

// What a copy cut short left under the temporary name never blocks the
// file beside it: a read-only leftover goes, and one that cannot go is
// named itself with the system's reason.
TEST_F(CopyStepOnWindows, AnUnfinishedCopyLeftBehindIsRemovedOrNamed) {
  const std::string partial = dest + ".partial";
  writeFile(source, "new");
  writeFile(dest, "previous");
  writeFile(partial, "cut short");
  setReadOnly(partial);
  copy(source, dest);
  EXPECT_EQ(readFile(dest), "new");
  EXPECT_FALSE(fileExists(partial));

  {
    writeFile(partial, "held");
    const auto held = holdOpen(partial);
    EXPECT_EQ(copyFailure<EFDeleteError>(source, dest),
              message(texts::CannotDeleteFile, partial, win32::systemErrorText(ERROR_SHARING_VIOLATION)));
  }
  removeFile(partial);

  makeFolder(partial);
  EXPECT_EQ(copyFailure<EFDeleteError>(source, dest),
            message(texts::CannotDeleteFile, partial, win32::systemErrorText(ERROR_ACCESS_DENIED)));
  EXPECT_EQ(readFile(dest), "new");
  RemoveDirectoryW(win32::toWidePath(partial).c_str());
}

// Writes reach the disk in large pieces, after the passes that made them
// have answered: a full disk shows at a later pass or only when the copy is
// finished, and is still reported against the copy, which is removed.
// The test command prepares a small disk (a size-limited tmpfs) where it can.
TEST_F(CopyStepOnWindows, AFullDiskShowingAfterTheWriteNamesTheCopyAndRemovesIt) {
  const std::string smallDisk = preparedFolder("QORVEL_SMALL_DISK");
  if (smallDisk.empty()) GTEST_SKIP() << "no small disk prepared (QORVEL_SMALL_DISK)";
  const TempFolder onSmallDisk{smallDisk, "full"};
  const std::string filler = onSmallDisk.path() + "filler";
  {
    const win32::UniqueHandle fill{CreateFileW(win32::toWidePath(filler).c_str(), GENERIC_WRITE, 0,
                                               nullptr, CREATE_ALWAYS, 0, nullptr)};
    const std::string piece(4096, 'f');
    DWORD put = 0;
    while (WriteFile(fill.get(), piece.data(), 4096, &put, nullptr) && put == 4096) {
    }
  }
  const std::string copy = onSmallDisk.path() + "dest.dcx";
  for (const std::size_t size : {std::size_t{40} << 10, std::size_t{1} << 20}) {
    SCOPED_TRACE(size);
    writeFile(source, std::string(size, 's'));
    EXPECT_EQ(copyFailure<EWriteError>(source, copy),
              message(texts::CannotWriteFile, copy, win32::systemErrorText(ERROR_DISK_FULL)));
    EXPECT_FALSE(fileExists(copy));
    EXPECT_FALSE(fileExists(copy + ".partial"));
  }
  removeFile(filler);
}

TEST_F(CopyStepOnWindows, UnicodeAndLongPathsWork) {
  TempFolder unicode{"Игры 游戏 v1.2"};
  std::string deep = unicode.path();
  while (deep.size() < 300) {
    deep += "a folder with a long name\\";
    makeFolder(deep);
  }
  writeFile(unicode.path() + "Нео.dcx", "neo");
  copy(unicode.path() + "Нео.dcx", deep + "Ghost_Costume01.dcx");
  EXPECT_EQ(readFile(deep + "Ghost_Costume01.dcx"), "neo");
  EXPECT_EQ(copyFailure<EFOpenError>(deep + "нет.dcx", deep + "x.dcx"),
            message(texts::CannotOpenFile, deep + "нет.dcx",  win32::systemErrorText(ERROR_FILE_NOT_FOUND)));
}

}  // namespace
}  // namespace qorvel::testing
