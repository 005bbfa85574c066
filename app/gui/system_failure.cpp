/*
 * Returns the error for its caller to throw.
 */
#include "app/gui/system_failure.h"

#include <windows.h>

#include "app/win32/system_error_text.h"

namespace qorvel::gui {

Error systemFailure(const std::string& what) {
  // Read first, as building the text may overwrite it.
  const DWORD code = GetLastError();
  return Error(what + ". " + win32::systemErrorText(code));
}

}  // namespace qorvel::gui
