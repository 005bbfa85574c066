#pragma once
// Text is UTF-8 inside the program and UTF-16 only at the Win32 call.

#include <string>
#include <string_view>

namespace qorvel::win32 {

std::wstring toWide(std::string_view utf8);
// The few texts stored in a code page of their own are read by the same call.
std::wstring toWide(std::string_view bytes, unsigned codePage);
std::string toUtf8(std::wstring_view utf16);

// A path as the wide file calls take it: a full path of MAX_PATH - 12 UTF-16
// characters or more gets the \\?\ prefix (\\?\UNC\ for a share), which
// lifts the system's limits on length; a shorter one, or one that has the
// prefix already, goes as it is. Twelve below MAX_PATH, not at it, since
// folders are made through it too: CreateDirectoryW takes a plain folder
// path only shorter than MAX_PATH - 12, keeping room for an 8.3 file name
// (twelve characters) inside it, where a file's plain path may be up to
// MAX_PATH - 1 long.
std::wstring toWidePath(std::string_view utf8Path);

}  // namespace qorvel::win32
