// The player's guide lists the messages that Qorvel shows, word for word:
// each one that the program makes must be there as the player sees it, and
// both languages of the guide list the same ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/window_rules/error_text.h"
#include "costumes/errors.h"

namespace qorvel {
namespace {

// How the guide writes the parts of a message that change.
constexpr std::string_view Path = "<path>";
constexpr std::string_view SystemText = "<system text>";
constexpr std::string_view Number = "<number>";

using MessageList = std::vector<std::string>;

// Each list runs from a "==== messages ====" line to the next "==== end of
// messages ====" line; within it, a message starts at the left edge and its
// explanation is indented.
std::vector<MessageList> guideMessageLists() {
  std::ifstream guide{QORVEL_SOURCE_DIR "/docs/players-guide.txt"};
  EXPECT_TRUE(guide) << "the player's guide is missing";
  std::vector<MessageList> lists;
  bool inList = false;
  for (std::string line; std::getline(guide, line);) {
    if (line == "==== messages ====") {
      lists.emplace_back();
      inList = true;
    } else if (line == "==== end of messages ====") {
      inList = false;
    } else if (inList && !line.empty() && line.front() != ' ') {
      lists.back().push_back(line);
    }
  }
  return lists;
}

MessageList englishMessages() {
  const auto lists = guideMessageLists();
  return lists.empty() ? MessageList{} : lists.front();
}

std::string shown(const std::exception& failure) { return errorBoxText(failure.what()); }

// The costume manager's failures, as the error box shows them. A failure
// that the program comes to raise belongs in this list, and in the guide.
MessageList failuresAsShown() {
  MessageList messages{
      shown(EFOpenError(Path, SystemText)),
      shown(EFCreateError(Path, SystemText)),
      shown(EReadError(Path, SystemText)),
      shown(EWriteError(Path, SystemText)),
      shown(EIntOverflow()),
      shown(EGameStartError(Path, SystemText)),
      shown(EGameFolderLockError(Path, SystemText)),
      shown(EFDeleteError(Path, SystemText)),
      shown(EDamagedBackupCopy(Path)),
      shown(EOriginalNotKept(Path)),
      shown(ENotOriginals({std::string{Path}})),
  };
  for (const std::uint32_t code : {2u, 3u, 4u, 5u, EInOutError::DiskFullCode}) {
    messages.push_back(shown(EInOutError(code)));
  }
  // Any other code is written out by its number.
  std::string otherCode = shown(EInOutError(87));
  otherCode.replace(otherCode.find("87"), 2, Number);
  messages.push_back(otherCode);
  return messages;
}

// The texts that the window code shows as they stand: showMessage(L"...")
// and showInformation(L"...").
MessageList textsShownAsTheyStand() {
  const std::regex shownText{R"re(show(?:Message|Information)\(L"([^"]*)")re"};
  MessageList texts;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator{QORVEL_SOURCE_DIR "/app"}) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream file{entry.path()};
    const std::string source{std::istreambuf_iterator<char>{file}, {}};
    for (std::sregex_iterator match{source.begin(), source.end(), shownText}, end; match != end;
         ++match) {
      texts.push_back((*match)[1]);
    }
  }
  return texts;
}

// A message of several lines is listed line by line.
void expectListed(const MessageList& messages) {
  const MessageList listed = englishMessages();
  for (const std::string& message : messages) {
    std::size_t start = 0;
    for (std::size_t end; start <= message.size(); start = end + 1) {
      end = std::min(message.find('\n', start), message.size());
      const std::string line = message.substr(start, end - start);
      EXPECT_TRUE(std::find(listed.begin(), listed.end(), line) != listed.end())
          << "the player's guide does not list: " << line;
    }
  }
}

TEST(PlayersGuide, ListsEveryFailureOfTheCostumeManagerAsTheErrorBoxShowsIt) {
  expectListed(failuresAsShown());
}

TEST(PlayersGuide, ListsEveryTextThatTheWindowShowsAsItStands) {
  const MessageList texts = textsShownAsTheyStand();
  EXPECT_FALSE(texts.empty());
  expectListed(texts);
}

TEST(PlayersGuide, ListsTheSameMessagesInEnglishAndInRussian) {
  const auto lists = guideMessageLists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_FALSE(lists[0].empty());
  EXPECT_EQ(lists[0], lists[1]);
}

}  // namespace
}  // namespace qorvel
