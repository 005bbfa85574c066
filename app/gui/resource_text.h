#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace qorvel::gui {

// Raw data (RCDATA) among the program's resources; it lasts as long as the
// program. Each raises qorvel::Error when the resource is missing.
std::span<const std::uint8_t> resourceData(const wchar_t* name);
// The same as text.
std::string_view resourceText(const wchar_t* name);

}  // namespace qorvel::gui
