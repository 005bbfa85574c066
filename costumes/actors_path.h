#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// The folder that holds a file: everything up to and including the path's
// last backslash. A path without one is in the current folder, which the
// empty text means.
std::string folderOf(std::string_view filePath);

// The game's "actors\" folder beside the executable.
std::string actorsPathOf(std::string_view executablePath);

}  // namespace qorvel
