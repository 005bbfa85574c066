#pragma once
// The system's own text for an error code: every message of the program
// ends with it. The one place that asks the system for its texts, so that
// the file layer, the game's start, the lock and the window all say the
// same words for the same code.

#include <cstdint>
#include <string>

namespace qorvel::win32 {

// The text without the end of the system's sentence, since a message goes
// on after it with a period of its own; a code without a text is named by
// its number. The code is a DWORD, as every call's error is, and as the
// file layer's SystemError holds it.
std::string systemErrorText(std::uint32_t code);

}  // namespace qorvel::win32
