#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// The working folder to start a program in, given its folder's full path
// with the trailing backslash: the path without that backslash, as Windows
// names a current folder and as the game has always been given it; but a
// root keeps its backslash ("D:\", "\\?\D:\", "\\server\share\"), since
// "D:" alone means whatever folder is current on drive D. A path without a
// trailing backslash is returned as it is.
std::string workingFolderOf(std::string_view folder);

}  // namespace qorvel
