/*
 * Converts between UTF-8 or another code page and UTF-16 by asking the system for the length first
 * and then filling a string of that size; toWidePath adds the long-path prefix on top. Empty text
 * returns early, because the system calls take a size of 0 as an error.
 */
#include "app/win32/utf.h"

#include <windows.h>

namespace qorvel::win32 {

std::wstring toWide(std::string_view utf8) { return toWide(utf8, CP_UTF8); }

std::wstring toWide(std::string_view bytes, unsigned codePage) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

std::string toUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring toWidePath(std::string_view utf8Path) {
  std::wstring path = toWide(utf8Path);
  // Files and folders share the folders' bound, the lower one (utf.h).
  if (path.size() < MAX_PATH - 12 || path.starts_with(L"\\\\?\\")) return path;
  // Must come after the check for \\?\, which begins with the same two backslashes. The share's
  // own pair is dropped: \\host\data becomes \\?\UNC\host\data.
  if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
  // Drive-letter paths; the tool's own paths are always full.
  return L"\\\\?\\" + path;
}

}  // namespace qorvel::win32
