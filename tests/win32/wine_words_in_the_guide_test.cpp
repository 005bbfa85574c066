// The player's guide quotes Wine's words for the system's commonest errors
// beside Windows' own, so that a player under Wine who searches the guide
// for the end of a message finds its entry. Each quote must be what Wine
// says, in the English half and, as a Russian Wine says it, in the Russian.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/win32/utf.h"

namespace qorvel::win32 {
namespace {

struct GuideHalf {
  LANGID language;
  std::string text;
};

// The guide's two halves, split at the Russian half's banner.
std::pair<GuideHalf, GuideHalf> guideHalves() {
  std::ifstream file{QORVEL_PLAYERS_GUIDE, std::ios::binary};
  EXPECT_TRUE(file) << "the player's guide is missing: " << QORVEL_PLAYERS_GUIDE;
  std::ostringstream guide;
  guide << file.rdbuf();
  const std::string whole = guide.str();
  const auto russian = whole.find(" РУССКИЙ\n");
  EXPECT_NE(russian, std::string::npos) << "the guide's Russian half is missing";
  return {{MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), whole.substr(0, russian)},
          {MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), whole.substr(russian)}};
}

// The system's text as FormatMessageW gives it in that language, without
// its line break, its full stop kept.
std::string systemWordsIn(LANGID language, DWORD code) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      code, language, text, 512, nullptr);
  std::wstring words{text, length};
  while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ')) {
    words.pop_back();
  }
  return toUtf8(words);
}

bool runsUnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The list before the messages gives each of these in Wine's words, as
// "(Wine: <its words>)" beside Windows'.
TEST(WineWordsInTheGuide, TheListOfSystemTextsQuotesThem) {
  if (!runsUnderWine()) GTEST_SKIP() << "Windows says its own words";
  const auto [english, russian] = guideHalves();
  for (const GuideHalf& half : {english, russian}) {
    for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
                             ERROR_SHARING_VIOLATION, ERROR_DISK_FULL}) {
      const std::string words = systemWordsIn(half.language, code);
      ASSERT_FALSE(words.empty()) << "Wine has no words for " << code << " in language " << half.language;
      EXPECT_NE(half.text.find("(Wine: " + words + ")"), std::string::npos)
          << "the guide's half in language " << half.language << " does not quote: " << words;
    }
  }
}

// A refused start names the program in the system's words, which the entry
// of "Cannot start the game" quotes as the message ends with them.
TEST(WineWordsInTheGuide, TheRefusedStartsEntryQuotesThem) {
  if (!runsUnderWine()) GTEST_SKIP() << "Windows says its own words";
  const auto [english, russian] = guideHalves();
  for (const GuideHalf& half : {english, russian}) {
    std::string words = systemWordsIn(half.language, ERROR_BAD_EXE_FORMAT);
    const auto insert = words.find("%1");
    ASSERT_NE(insert, std::string::npos) << "no insert in: " << words;
    ASSERT_EQ(words.back(), '.') << words;
    words.pop_back();
    words.replace(insert, 2, "matrix.exe");
    EXPECT_NE(half.text.find('"' + words + '"'), std::string::npos)
        << "the guide's half in language " << half.language << " does not quote: " << words;
  }
}

}  // namespace
}  // namespace qorvel::win32
