#include "app/win32/system_error_text.h"

#include <gtest/gtest.h>

#include "app/win32/utf.h"
#include "costumes/sentence_end.h"

namespace qorvel::testing {
namespace {

// Every message goes on after the system's text with a period of its own,
// so the text loses the end of the system's sentence, and nothing else.
TEST(SystemErrorText, IsTheSystemsSentenceWithoutItsEnd) {
  for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
                           ERROR_SHARING_VIOLATION, ERROR_DISK_FULL, ERROR_BAD_EXE_FORMAT}) {
    wchar_t raw[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, raw, 512, nullptr);
    ASSERT_GT(length, 0u) << code;
    const std::string text = win32::systemErrorText(code);
    const std::string whole = win32::toUtf8({raw, length});
    ASSERT_FALSE(text.empty()) << code;
    EXPECT_TRUE(whole.starts_with(text)) << code;
    EXPECT_EQ(withoutSentenceEnd(whole.substr(text.size())), "") << code;
    EXPECT_EQ(withoutSentenceEnd(text), text) << code;
  }
  // A code that the system has no text for is still named.
  EXPECT_EQ(win32::systemErrorText(0x2000FFFF), "System error 536936447");
}

}  // namespace
}  // namespace qorvel::testing
