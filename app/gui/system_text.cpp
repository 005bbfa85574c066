/*
 * Lower-cases UTF-8 text by converting it to UTF-16, changing that buffer in place and converting
 * it back.
 */
#include "app/gui/system_text.h"

#include <windows.h>

#include "app/win32/utf.h"

namespace qorvel::gui {

std::string lowerCase(std::string_view text) {
  std::wstring wide = win32::toWide(text);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return win32::toUtf8(wide);
}

}  // namespace qorvel::gui
