#pragma once
#include <string_view>

namespace qorvel::gui {

// A text kept as raw data (RCDATA) among the program's resources; it lasts as
// long as the program. Raises qorvel::Error when it is missing.
std::string_view resourceText(const wchar_t* name);

}  // namespace qorvel::gui
