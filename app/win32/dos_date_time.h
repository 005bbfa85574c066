#pragma once
#include <windows.h>

#include <optional>

#include "costumes/file_system.h"

namespace qorvel::win32 {

// A file time (UTC) as a copy carries it: local time in DOS's two-second
// steps; none where the system cannot convert it (before 1980).
std::optional<DosDateTime> dosDateTimeOf(const FILETIME& written);

}  // namespace qorvel::win32
