#include <gtest/gtest.h>

#include "costumes/actors_path.h"

namespace qorvel {
namespace {

TEST(ActorsPath, IsTheExecutablesFolderThenActors) {
  struct Case {
    const char* executable;
    const char* actors;
  };
  // Dots and Cyrillic letters in folder names change nothing; a bare file name gives the relative
  // path actors\.
  for (const Case& c : {
           Case{"C:\\Games\\Enter the Matrix\\tool.exe", "C:\\Games\\Enter the Matrix\\actors\\"},
           Case{"D:\\tool.exe", "D:\\actors\\"},
           Case{"C:\\my.games\\v1.2 final\\Qorvel.exe", "C:\\my.games\\v1.2 final\\actors\\"},
           Case{"\\\\server\\share\\Игры\\Qorvel.exe", "\\\\server\\share\\Игры\\actors\\"},
           Case{"Qorvel.exe", "actors\\"},
       }) {
    EXPECT_EQ(actorsPathOf(c.executable), c.actors);
  }
}

}  // namespace
}  // namespace qorvel
