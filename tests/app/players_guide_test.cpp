// The player's guide lists the messages that Qorvel shows, word for word:
// each one of the program's table of texts must be there as the player sees
// it, and both languages of the guide list the same ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/window_rules/error_text.h"
#include "costumes/player_texts.h"
#include "tests/app/windows_1251.h"

namespace qorvel {
namespace {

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

// Every message of a box, as the box shows it.
MessageList messagesAsShown() {
  MessageList messages;
  for (const std::string_view message : texts::SingleMessages) {
    messages.push_back(errorBoxText(message));
  }
  for (const auto& marker : texts::InOutErrors) messages.push_back(errorBoxText(marker.text));
  for (const std::string_view line : texts::MarkerFailureLines) messages.push_back(errorBoxText(line));
  messages.push_back(errorBoxText(texts::notOriginalsMessage({std::string{texts::Path}})));
  std::vector<texts::NotRestoredCopy> notRestored;
  for (const auto why : {texts::BackupCopyMissing, texts::BackupCopyDamaged, texts::BackupCopyIsAModel}) {
    notRestored.push_back({why, std::string{texts::Path}});
  }
  messages.push_back(errorBoxText(texts::notRestoredMessage(notRestored)));
  messages.push_back(
      errorBoxText(texts::movedAsideMessage({{std::string{texts::Path}, std::string{texts::OtherPath}}})));
  for (const std::string_view paragraph : texts::ReportParagraphs) messages.push_back(errorBoxText(paragraph));
  return messages;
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

TEST(PlayersGuide, ListsEveryMessageAsTheBoxShowsIt) { expectListed(messagesAsShown()); }

// A message that the program no longer shows leaves the guide with it.
TEST(PlayersGuide, ListsNoMessageThatTheProgramDoesNotShow) {
  std::string everyLine = "\n";
  for (const std::string& message : messagesAsShown()) everyLine += message + '\n';
  for (const std::string& listed : englishMessages()) {
    EXPECT_NE(everyLine.find('\n' + listed + '\n'), std::string::npos)
        << "the player's guide lists what Qorvel never shows: " << listed;
  }
}

TEST(PlayersGuide, ListsTheSameMessagesInEnglishAndInRussian) {
  const auto lists = guideMessageLists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_FALSE(lists[0].empty());
  EXPECT_EQ(lists[0], lists[1]);
}

// The Help box's one practical fact, that the costumes do not show on the
// driving levels, is in the guide's part on using Qorvel in each language,
// in the box's own words: English first, then Russian.
TEST(PlayersGuide, QuotesTheHelpBoxOnTheDrivingLevelsInEachLanguage) {
  const auto thirdLine = [](std::string_view text) {
    const auto start = text.find('\r', text.find('\r') + 1) + 1;
    return std::string{text.substr(start, text.find('\r', start) - start)};
  };
  std::ifstream file{QORVEL_SOURCE_DIR "/docs/players-guide.txt"};
  const std::string guide{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
  const auto english = guide.find('"' + thirdLine(texts::HelpTextEnglish) + '"');
  const auto russian = guide.find('"' + thirdLine(fromWindows1251(texts::HelpText1251)) + '"');
  EXPECT_NE(english, std::string::npos) << "the English part does not quote the Help box";
  EXPECT_NE(russian, std::string::npos) << "the Russian part does not quote the Help box";
  EXPECT_LT(english, russian);
}

}  // namespace
}  // namespace qorvel
