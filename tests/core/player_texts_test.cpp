#include "costumes/player_texts.h"

#include <gtest/gtest.h>

namespace qorvel::texts {
namespace {

TEST(PlayerTexts, FilledReplacesEachPartOnceAndNeverLooksIntoAValue) {
  struct Case {
    const char* name;
    std::string path;
    std::string systemText;
    std::string message;
  };
  for (const Case& c : {
           Case{"plain", "C:\\Games\\a.dcx", "Access is denied",
                "Cannot open file \"C:\\Games\\a.dcx\". Access is denied"},
           Case{"a value naming the other part", "C:\\<system text>", "<path>",
                "Cannot open file \"C:\\<system text>\". <path>"},
           Case{"empty values", "", "", "Cannot open file \"\". "},
       }) {
    EXPECT_EQ(filled(CannotOpenFile, {{Path, c.path}, {SystemText, c.systemText}}), c.message)
        << c.name;
  }
  // A part without a value stays as the guide writes it.
  EXPECT_EQ(filled(CannotOpenFile, {{Path, "x"}}), "Cannot open file \"x\". <system text>");
}

}  // namespace
}  // namespace qorvel::texts
