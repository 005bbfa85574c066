/*
 * Checks the wording the player meets: the title made from the executable's path, the full stop
 * added to or taken off a message, and the Help box's lines. The first three tests run tables of
 * input and expected text through one function each, with the failing input printed. The literals
 * hold UTF-8, so the Russian help text is converted from Windows-1251 before it is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/window_rules/error_text.h"
#include "costumes/sentence_end.h"
#include "costumes/player_texts.h"
#include "app/window_rules/title.h"
#include "tests/app/windows_1251.h"

namespace qorvel {
namespace {

// Leaves every byte outside A to Z as it is, so a multi-byte UTF-8 character such as É passes
// through whole.
std::string asciiLowerCase(std::string_view text) {
  std::string lower{text};
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDotWithLaterLettersInLowerCase) {
  struct Case {
    const char* executable;
    const char* title;
  };
  // Dots in folder names do not count: C:\v1.2\Changer.v2.exe gives Changer, cut before .v2. The
  // first character keeps its case, so qORVEL becomes qorvel and QORVEL becomes Qorvel; a name
  // that starts with its dot leaves an empty title.
  for (const Case& c : {
           Case{"C:\\Games\\Enter the Matrix\\Qorvel.exe", "Qorvel"},
           Case{"C:\\Games\\Enter the Matrix\\QORVEL.EXE", "Qorvel"},
           Case{"C:\\Games\\qORVEL.exe", "qorvel"},
           Case{"C:\\v1.2\\Changer.v2.exe", "Changer"},
           Case{"C:\\Games\\Tool", "Tool"},
           Case{"Qorvel.exe", "Qorvel"},
           Case{"D:\\Q.exe", "Q"},
           Case{"D:\\.exe", ""},
           // The first character stays whole, however many bytes it takes.
           Case{"D:\\ÉCRAN.EXE", "Écran"},
       }) {
    EXPECT_EQ(applicationTitle(c.executable, asciiLowerCase), c.title) << c.executable;
  }
}

TEST(ErrorBoxText, GainsAFullStopWhenTheLastCharacterSortsAfterItAndIsNoFullStop) {
  struct Case {
    const char* message;
    const char* text;
  };
  // The slash, 0x2F, comes right after the full stop, 0x2E, and so gains one; the hyphen, the
  // closing parenthesis and the exclamation mark sort before it and gain none.
  for (const Case& c : {
           Case{"Disk full", "Disk full."},
           Case{"I/O error 87", "I/O error 87."},
           Case{"Why?", "Why?."},
           Case{"Ends with a slash/", "Ends with a slash/."},
           Case{"Ends in Russian: файл", "Ends in Russian: файл."},
           Case{"Ends in an ideographic comma、", "Ends in an ideographic comma、."},
           Case{"Access denied.", "Access denied."},
           Case{"アクセスが拒否されました。", "アクセスが拒否されました。"},
           Case{"Fullwidth stop．", "Fullwidth stop．"},
           Case{"Halfwidth ideographic stop｡", "Halfwidth ideographic stop｡"},
           Case{"Stop!", "Stop!"},
           Case{"(see above)", "(see above)"},
           Case{"a dash -", "a dash -"},
           Case{"", ""},
       }) {
    EXPECT_EQ(errorBoxText(c.message), c.text) << c.message;
  }
}

// A message goes on after the system's text with a period of its own.
TEST(SentenceEnd, TrailingSpacesLineBreaksAndFullStopsGo) {
  struct Case {
    const char* text;
    const char* without;
  };
  // The ends go in whatever order they are mixed, until another character is last, so a text of
  // nothing else becomes empty. They must be matched as whole characters: removing single bytes
  // would cut も in half.
  for (const Case& c : {
           Case{"File not found.\r\n", "File not found"},
           Case{"Access denied. ", "Access denied"},
           Case{"ファイルが見つかりません。\r\n", "ファイルが見つかりません"},
           Case{"Fullwidth stop．\r\n", "Fullwidth stop"},
           Case{"Halfwidth ideographic stop｡ \r\n", "Halfwidth ideographic stop"},
           Case{"Several ends. 。\r\n．", "Several ends"},
           Case{". \r\n。", ""},
           Case{"", ""},
           // What is not the sentence's end stays.
           Case{"Version 1.2 is not supported.\r\n", "Version 1.2 is not supported"},
           Case{"Why?\r\n", "Why?"},
           Case{"Ends in an ideographic comma、\r\n", "Ends in an ideographic comma、"},
           // The last byte of "も" is the last byte of "。".
           Case{"何も", "何も"},
       }) {
    EXPECT_EQ(withoutSentenceEnd(c.text), c.without) << c.text;
  }
}

TEST(HelpText, IsFiveRussianLinesInWindows1251SeparatedByLoneCarriageReturns) {
  EXPECT_EQ(texts::HelpText1251.find('\n'), std::string_view::npos);
  EXPECT_EQ(fromWindows1251(texts::HelpText1251),
            "Программа меняет только внешний облик героев игры,\r"
            "все остальное - как раньше... :-)\r"
            "Не действует на уровни с вождением автомобиля!!!\r"
            "Программа разработана Arvenol'ом\r"
            "Как сообщить о проблеме: последний раздел readme.txt из архива Qorvel");
}

// The English lines say the same, line for line.
TEST(HelpText, HasAsManyLinesInEnglish) {
  // Carriage returns stand between lines and not after the last, hence the one added: four of them
  // make five lines.
  const auto lines = [](std::string_view text) { return std::count(text.begin(), text.end(), '\r') + 1; };
  EXPECT_EQ(lines(texts::HelpTextEnglish), lines(texts::HelpText1251));
  EXPECT_EQ(texts::HelpTextEnglish.find('\n'), std::string_view::npos);
}

}  // namespace
}  // namespace qorvel
