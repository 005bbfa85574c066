#pragma once
// The skin control's rules that need no window: its complaint about a parent
// other than the window itself, and the check of its stored region before
// the system reads it.

#include <cstdint>
#include <span>
#include <vector>

namespace qorvel {

// The region as the skin control holds it for the system: a 4-byte length
// N, least significant byte first, then N bytes in the RGNDATA layout
// (32-byte header, then the rectangles as four signed 32-bit numbers each).
// An empty region is length 0 with nothing after it. The program carries it
// in a smaller form (app/window_rules/stored_outline.h).
using RgnData = std::vector<std::uint8_t>;

inline constexpr char FormShapeParentError[] = "VrFormShape requires a FORM as parent!";
inline constexpr char StoredRegionDamaged[] = "The window's stored region is damaged";

// The RGNDATA part of a stored region: the bytes after its 4-byte length,
// none for length 0, which means no region. Raises qorvel::Error when the
// length or the header does not describe exactly the rectangles that follow,
// so that the system never reads past the data.
std::span<const std::uint8_t> storedRegion(std::span<const std::uint8_t> rgnData);

}  // namespace qorvel
