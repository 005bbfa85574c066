#pragma once
// The program that another process runs, by its full path: Windows Vista
// and later name it in one call, which Windows XP lacks; there the path of
// the process's main module serves instead.

#include <windows.h>

#include <optional>
#include <string>

namespace qorvel::win32 {

// The full path of the program that the process runs, in the form that
// files are opened by (a drive letter or a share, never the system's device
// names): the system's image name where it has the call for it, the main
// module's path elsewhere. None where the process cannot be asked, as one
// of another user or one that has ended.
std::optional<std::string> programPathOf(DWORD processId);

// Each way on its own, so that the tests try the one that their system
// would not choose; none where the system lacks it.
std::optional<std::string> programPathByImageName(DWORD processId);
std::optional<std::string> programPathByMainModule(DWORD processId);

}  // namespace qorvel::win32
