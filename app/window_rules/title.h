#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// Turns UTF-8 text to lower case as the system does for the user's language.
using LowerCase = std::string (*)(std::string_view text);

// The application's title, which captions its message boxes: the
// executable's file name cut at its first ".", its first character kept and
// every later letter in lower case.
std::string applicationTitle(std::string_view executablePath, LowerCase lowerCase);

}  // namespace qorvel
