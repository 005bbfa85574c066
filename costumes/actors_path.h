#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// The game's "actors\" folder beside the executable: everything up to and
// including the path's last backslash, then "actors\".
std::string actorsPathOf(std::string_view executablePath);

}  // namespace qorvel
