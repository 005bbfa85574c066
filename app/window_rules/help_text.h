#pragma once
#include <string_view>

namespace qorvel {

// The help message, five lines in Russian as the program keeps them: Windows-1251
// bytes, a lone carriage return between lines. Shown through a conversion
// to UTF-16, it reads the same on every Windows language.
extern const std::string_view HelpText1251;
inline constexpr unsigned Windows1251 = 1251;  // the code page's number in Windows

}  // namespace qorvel
