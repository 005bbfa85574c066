#pragma once
#include <string>

#include "costumes/errors.h"

namespace qorvel::gui {

// A failure of the last system call: what was being done, then the system's
// own text for the thread's last error.
Error systemFailure(const std::string& what);

}  // namespace qorvel::gui
