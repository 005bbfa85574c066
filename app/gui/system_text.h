#pragma once
// Text services of the system that the portable code leaves to it.

#include <string>
#include <string_view>

namespace qorvel::gui {

// Lower case as the system has it for the user's language.
std::string lowerCase(std::string_view text);

}  // namespace qorvel::gui
