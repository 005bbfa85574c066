#include "costumes/player_texts.h"

#include "costumes/sentence_end.h"

namespace qorvel::texts {

const std::string_view HelpText1251 =
    // Программа меняет только внешний облик героев игры,
    "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEC\xE5\xED\xFF\xE5\xF2 \xF2\xEE\xEB\xFC\xEA\xEE "
    "\xE2\xED\xE5\xF8\xED\xE8\xE9 \xEE\xE1\xEB\xE8\xEA \xE3\xE5\xF0\xEE\xE5\xE2 \xE8\xE3\xF0\xFB,"
    "\r"
    // все остальное - как раньше... :-)
    "\xE2\xF1\xE5 \xEE\xF1\xF2\xE0\xEB\xFC\xED\xEE\xE5 - \xEA\xE0\xEA \xF0\xE0\xED\xFC\xF8\xE5... :-)"
    "\r"
    // Не действует на уровни с вождением автомобиля!!!
    "\xCD\xE5 \xE4\xE5\xE9\xF1\xF2\xE2\xF3\xE5\xF2 \xED\xE0 \xF3\xF0\xEE\xE2\xED\xE8 \xF1 "
    "\xE2\xEE\xE6\xE4\xE5\xED\xE8\xE5\xEC \xE0\xE2\xF2\xEE\xEC\xEE\xE1\xE8\xEB\xFF!!!"
    "\r"
    // Программа разработана Arvenol'ом
    "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xF0\xE0\xE7\xF0\xE0\xE1\xEE\xF2\xE0\xED\xE0 Arvenol'\xEE\xEC"
    "\r"
    // Как сообщить о проблеме: последний раздел readme.txt из архива Qorvel
    // (the project has no mailbox: the guide's last section says where to
    // write; the guide comes in the release's zip, wherever Qorvel.exe went)
    "\xCA\xE0\xEA \xF1\xEE\xEE\xE1\xF9\xE8\xF2\xFC \xEE \xEF\xF0\xEE\xE1\xEB\xE5\xEC\xE5: "
    "\xEF\xEE\xF1\xEB\xE5\xE4\xED\xE8\xE9 \xF0\xE0\xE7\xE4\xE5\xEB readme.txt "
    "\xE8\xE7 \xE0\xF0\xF5\xE8\xE2\xE0 Qorvel";

std::string notOriginalsMessage(const std::vector<std::string>& fullPaths) {
  std::string message{NotOriginals};
  message += '\n';
  for (const auto& path : fullPaths) {
    message += filled(NotOriginalsCostume, {{Path, path}});
    message += '\n';
  }
  message += NotOriginalsAdvice;
  return message;
}

std::string movedAsideMessage(const std::vector<MovedFile>& files) {
  std::string message{MovedAside};
  message += '\n';
  for (const auto& file : files) {
    message += filled(MovedAsideFile, {{Path, file.fullPath}, {OtherPath, file.nowAt}});
    message += '\n';
  }
  message += MovedAsideAdvice;
  return message;
}

std::string notRestoredMessage(const std::vector<NotRestoredCopy>& copies) {
  std::string message{NotRestored};
  message += '\n';
  for (const auto& copy : copies) {
    message += filled(copy.why, {{Path, copy.fullPath}});
    message += '\n';
  }
  message += NotRestoredAdvice;
  return message;
}

std::string reportMessage(const std::vector<std::string>& paragraphs) {
  std::string message;
  for (const auto& paragraph : paragraphs) {
    if (!message.empty()) message += "\n\n";
    message += withFullStop(paragraph);
  }
  return message;
}

std::string withFullStop(std::string_view message) {
  std::string sentence{message};
  // Bytes of non-ASCII characters all sort after ".", as their code does,
  // the East Asian full stops' too: those end the sentence already.
  if (!sentence.empty() && static_cast<unsigned char>(sentence.back()) > '.' && !endsWithFullStop(sentence)) {
    sentence += '.';
  }
  return sentence;
}

std::string filled(std::string_view text, std::initializer_list<Part> parts) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const Part* found = nullptr;
    for (const Part& part : parts) {
      if (text.substr(at).starts_with(part.name)) found = &part;
    }
    if (found != nullptr) {
      result += found->value;
      at += found->name.size();
    } else {
      result += text[at++];
    }
  }
  return result;
}

}  // namespace qorvel::texts
