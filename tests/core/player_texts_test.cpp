#include "costumes/player_texts.h"

#include <gtest/gtest.h>

#include "costumes/errors.h"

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

// A game that Windows starts only with an administrator's rights is told
// what to change; every other refused start, the system's reason.
TEST(PlayerTexts, AGameSetToRunAsAnAdministratorIsToldWhatToChange) {
  struct Case {
    std::uint32_t code;
    std::string_view text;
  };
  for (const Case& c : {Case{740, GameRunsAsAdministrator}, Case{2, CannotStartTheGame}, Case{193, CannotStartTheGame}}) {
    EXPECT_EQ(EGameStartError("C:\\Game\\matrix.exe", c.code, "Reason").what(),
              filled(c.text, {{Path, "C:\\Game\\matrix.exe"}, {SystemText, "Reason"}}))
        << c.code;
  }
}

}  // namespace
}  // namespace qorvel::texts
