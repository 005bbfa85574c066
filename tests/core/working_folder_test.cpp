#include <gtest/gtest.h>

#include "costumes/working_folder.h"

namespace qorvel {
namespace {

TEST(WorkingFolder, IsTheFolderWithoutItsBackslashExceptAtARoot) {
  struct Case {
    const char* folder;
    const char* working;
  };
  for (const Case& c : {
           Case{"C:\\Games\\Matrix\\", "C:\\Games\\Matrix"},
           Case{"C:\\Games\\Enter the Matrix\\", "C:\\Games\\Enter the Matrix"},
           Case{"C:\\Игры\\Матрица\\", "C:\\Игры\\Матрица"},
           Case{"D:\\", "D:\\"},
           Case{"d:\\", "d:\\"},
           Case{"D:\\M\\", "D:\\M"},
           Case{"\\\\?\\D:\\", "\\\\?\\D:\\"},
           Case{"\\\\?\\D:\\Games\\", "\\\\?\\D:\\Games"},
           Case{"\\\\server\\share\\", "\\\\server\\share\\"},
           Case{"\\\\server\\share\\Games\\", "\\\\server\\share\\Games"},
           Case{"\\\\server\\share\\s\\", "\\\\server\\share\\s"},
           Case{"\\\\?\\UNC\\server\\share\\", "\\\\?\\UNC\\server\\share\\"},
           Case{"\\\\?\\UNC\\server\\share\\Games\\", "\\\\?\\UNC\\server\\share\\Games"},
           Case{"C:\\Games\\Matrix", "C:\\Games\\Matrix"},
       }) {
    EXPECT_EQ(workingFolderOf(c.folder), c.working) << c.folder;
  }
}

}  // namespace
}  // namespace qorvel
