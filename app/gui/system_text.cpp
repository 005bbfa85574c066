#include "app/gui/system_text.h"

#include <windows.h>

#include "app/win32/utf.h"

namespace qorvel::gui {

std::string lowerCase(std::string_view text) {
  std::wstring wide = win32::toWide(text);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return win32::toUtf8(wide);
}

std::wstring fromWindows1251(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(1251, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(1251, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

}  // namespace qorvel::gui
