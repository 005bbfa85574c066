#pragma once
#include <string>

namespace qorvel::win32 {

// The running executable's full path, however long.
std::string executablePath();

}  // namespace qorvel::win32
