#include "app/gui/system_failure.h"

#include <windows.h>

#include "app/win32/win32_file_system.h"

namespace qorvel::gui {

Error systemFailure(const std::string& what) {
  const DWORD code = GetLastError();
  // The file layer holds the one place that asks the system for its texts.
  return Error(what + ". " + win32::systemErrorText(code));
}

}  // namespace qorvel::gui
