#pragma once
#include <windows.h>

#include <string>

namespace qorvel::gui {

// The text that a window of this program shows, whole.
std::wstring windowText(HWND window);

}  // namespace qorvel::gui
