#include "app/win32/module_path.h"

#include <windows.h>

#include "app/win32/utf.h"

namespace qorvel::win32 {

std::string executablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that fills the buffer may have been cut short: try a larger one.
    if (length < path.size()) {
      path.resize(length);
      return toUtf8(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace qorvel::win32
