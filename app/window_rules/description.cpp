#include "app/window_rules/description.h"

#include <charconv>

#include "costumes/errors.h"

namespace qorvel {
namespace {

bool isNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNamePart(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  DescribedObject document() {
    DescribedObject root = object();
    skipBlanks();
    if (position_ != text_.size()) fail("text after the last \"end\"");
    return root;
  }

 private:
  DescribedObject object() {
    expectWord("object");
    DescribedObject result;
    result.name = name("an object name");
    expect(':');
    result.className = name("a class name");
    for (;;) {
      skipBlanks();
      const std::string_view word = peekName();
      if (word == "end") {
        position_ += word.size();
        return result;
      }
      if (word == "object") {
        result.children.push_back(object());
      } else if (!word.empty()) {
        result.settings.push_back(setting());
      } else {
        fail("a setting, an object or \"end\" expected");
      }
    }
  }

  Setting setting() {
    Setting result;
    result.line = line_;
    result.key = name("a setting name");
    expect('=');
    result.value = value();
    return result;
  }

  // A value begins on its setting's line.
  SettingValue value() {
    while (current() == ' ' || current() == '\t') ++position_;
    const char c = current();
    if (c == '\'') return text();
    if (c == '-' || isDigit(c)) return number();
    if (c == '[') return nameSet();
    if (c == '(') return textList();
    if (isNameStart(c)) return Name{name("a value")};
    fail("a value expected");
  }

  std::int32_t number() {
    const std::size_t start = position_;
    if (current() == '-') ++position_;
    while (isDigit(current())) ++position_;
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + position_, result);
    if (error != std::errc{} || end != text_.data() + position_) fail("a whole number expected");
    return result;
  }

  std::string text() {
    expect('\'');
    std::string result;
    for (;;) {
      if (position_ == text_.size() || current() == '\n') fail("a text without its closing quote");
      const char c = text_[position_++];
      if (c != '\'') {
        result += c;
      } else if (current() == '\'') {
        result += '\'';
        ++position_;
      } else {
        return result;
      }
    }
  }

  NameSet nameSet() {
    expect('[');
    NameSet result;
    skipBlanks();
    if (current() == ']') {
      ++position_;
      return result;
    }
    for (;;) {
      result.names.push_back(name("a name in the set"));
      skipBlanks();
      if (current() == ']') {
        ++position_;
        return result;
      }
      expect(',');
    }
  }

  TextList textList() {
    expect('(');
    TextList result;
    for (;;) {
      skipBlanks();
      if (current() == ')') {
        ++position_;
        return result;
      }
      result.texts.push_back(text());
    }
  }

  std::string name(const char* what) {
    skipBlanks();
    const std::string_view word = peekName();
    if (word.empty()) fail(std::string{what} + " expected");
    position_ += word.size();
    return std::string{word};
  }

  void expectWord(std::string_view word) {
    skipBlanks();
    if (peekName() != word) fail("\"" + std::string{word} + "\" expected");
    position_ += word.size();
  }

  void expect(char c) {
    skipBlanks();
    if (current() != c) fail(std::string{"\""} + c + "\" expected");
    ++position_;
  }

  std::string_view peekName() const {
    if (!isNameStart(current())) return {};
    std::size_t end = position_;
    while (end < text_.size() && isNamePart(text_[end])) ++end;
    return text_.substr(position_, end - position_);
  }

  void skipBlanks() {
    while (position_ < text_.size()) {
      const char c = text_[position_];
      if (c == '\n') {
        ++line_;
        ++position_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++position_;
      } else if (text_.substr(position_, 2) == "//") {
        while (position_ < text_.size() && text_[position_] != '\n') ++position_;
      } else {
        return;
      }
    }
  }

  char current() const { return position_ < text_.size() ? text_[position_] : '\0'; }

  [[noreturn]] void fail(const std::string& what) const {
    throw Error("Window description, line " + std::to_string(line_) + ": " + what);
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
};

}  // namespace

DescribedObject parseDescription(std::string_view text) { return Parser{text}.document(); }

}  // namespace qorvel
