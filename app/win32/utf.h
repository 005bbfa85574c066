#pragma once
// Text is UTF-8 inside the program and UTF-16 only at the Win32 call.

#include <string>
#include <string_view>

namespace qorvel::win32 {

std::wstring toWide(std::string_view utf8);
// The few texts stored in a code page of their own are read by the same call.
std::wstring toWide(std::string_view bytes, unsigned codePage);
std::string toUtf8(std::wstring_view utf16);

// A path as the wide file calls take it: over MAX_PATH characters a full path
// gets the \\?\ prefix, which lifts the limit.
std::wstring toWidePath(std::string_view utf8Path);

}  // namespace qorvel::win32
