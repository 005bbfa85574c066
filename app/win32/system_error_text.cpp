#include "app/win32/system_error_text.h"

#include <windows.h>

#include "app/win32/utf.h"
#include "costumes/player_texts.h"
#include "costumes/sentence_end.h"

namespace qorvel::win32 {

std::string systemErrorText(std::uint32_t code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) {
    return texts::filled(texts::SystemErrorWithoutText, {{texts::Number, std::to_string(code)}});
  }
  const std::string utf8 = toUtf8({text, length});
  LocalFree(text);
  // The system's texts end a sentence, often with a line break; a message
  // goes on after them with a period of its own.
  return withoutSentenceEnd(utf8);
}

}  // namespace qorvel::win32
