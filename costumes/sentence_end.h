#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// Whether the UTF-8 text ends with a full stop: "." or one of those that
// East Asian texts end with, the ideographic (U+3002), the fullwidth
// (U+FF0E) and the halfwidth ideographic (U+FF61) one.
bool endsWithFullStop(std::string_view text);

// The UTF-8 text without what ends its sentence, its trailing spaces, line
// breaks and full stops, so that a message can go on after it.
std::string withoutSentenceEnd(std::string_view text);

}  // namespace qorvel
