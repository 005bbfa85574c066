#include "app/win32/utf.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "app/win32/win32_file_system.h"
#include "tests/win32/game_folder.h"

namespace qorvel::testing {
namespace {

// The lengths around the prefix's bound, in UTF-16 characters, and whether
// a path of that length gets the prefix. A folder's plain path must stay
// shorter than MAX_PATH - 12, so the bound is there, not at MAX_PATH.
struct PathLength {
  std::size_t length;
  bool prefixed;
};
constexpr PathLength BoundaryLengths[] = {
    {MAX_PATH - 13, false},
    {MAX_PATH - 12, true},
    {MAX_PATH - 1, true},
    {MAX_PATH, true},
};

// start, then Cyrillic folder names (two UTF-8 bytes for each UTF-16
// character, so a bound counted in bytes shows), then plain letters up to
// exactly length UTF-16 characters.
std::string pathOfLength(const std::string& start, std::size_t length) {
  std::string path = start;
  std::size_t wide = win32::toWide(start).size();
  while (wide + 5 <= length) {
    path += "Игры\\";
    wide += 5;
  }
  path.append(length - wide, 'a');
  return path;
}

TEST(WidePath, GetsThePrefixFromTheFoldersBoundOn) {
  struct Form {
    const char* start;
    std::wstring_view prefixReplaces;
    std::wstring_view prefix;
  };
  for (const Form form : {Form{"C:\\", L"", L"\\\\?\\"}, Form{"\\\\server\\share\\", L"\\\\", L"\\\\?\\UNC\\"}}) {
    for (const PathLength c : BoundaryLengths) {
      const std::string path = pathOfLength(form.start, c.length);
      const std::wstring plain = win32::toWide(path);
      ASSERT_EQ(plain.size(), c.length) << path;
      const std::wstring expected =
          c.prefixed ? std::wstring{form.prefix} + plain.substr(form.prefixReplaces.size()) : plain;
      EXPECT_EQ(win32::toWidePath(path), expected) << path;
    }
  }
}

TEST(WidePath, APathWithThePrefixKeepsItAlone) {
  for (const PathLength c : BoundaryLengths) {
    const std::string path = pathOfLength("\\\\?\\C:\\", c.length);
    EXPECT_EQ(win32::toWidePath(path), win32::toWide(path)) << path;
  }
}

// The file layer makes a folder of each length at the bound and a file of
// an 8.3 name in it, which a plain folder path from the bound on would not
// allow on Windows (Wine allows it).
TEST(WidePath, FoldersAtTheBoundTakeAnEightDotThreeFile) {
  const TempFolder parent;
  win32::Win32FileSystem files;
  for (const PathLength c : BoundaryLengths) {
    const std::string start = parent.path() + std::to_string(c.length) + "-";
    const std::size_t startLength = win32::toWide(start).size();
    ASSERT_LT(startLength, c.length);
    // One folder name, the longest a name may be at most.
    ASSERT_LE(c.length - startLength, 255u);
    const std::string folder = start + std::string(c.length - startLength, 'a');
    files.createFolder(folder);
    const std::string file = folder + "\\COSTUME1.DCX";
    EXPECT_EQ(files.createFile(file, Sharing::Nothing).error, SystemError{0}) << c.length;
    EXPECT_TRUE(files.fileExists(file)) << c.length;
    EXPECT_EQ(files.filesIn(folder + "\\"), std::vector<std::string>{"COSTUME1.DCX"}) << c.length;
  }
}

}  // namespace
}  // namespace qorvel::testing
