#pragma once
// Lets GoogleTest show a rectangle as its four edges when a check fails.

#include <ostream>

#include "tools/skin/outline.h"

namespace qorvel {

inline void PrintTo(const RegionRect& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

}  // namespace qorvel
