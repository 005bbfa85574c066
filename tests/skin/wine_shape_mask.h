#pragma once
// Wine 10 and later show a window cut to a region through a 1-bit mask made
// from the region's rectangles, and make that mask wrong for a rectangle
// that lies within one byte of it: they set the bits from the rectangle's
// right edge to the end of that byte in place of the rectangle's own. A bit
// that is set outside the region shows black (painting is clipped to the
// region, so nothing paints there); a pixel of the region whose bit is
// clear shows what lies behind the window. This is that mask, as Wine makes
// it, so that the window tests can expect what such a Wine shows.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/skin/outline.h"

namespace qorvel {

// Rows of `stride` bytes, top to bottom; in each byte the most significant
// bit is the leftmost pixel.
class WineShapeMask {
 public:
  WineShapeMask(std::span<const RegionRect> region, int stride, int height);

  bool shows(int x, int y) const;

 private:
  void add(const RegionRect& rect);

  int stride_;
  std::vector<std::uint8_t> bits_;
};

// The mask's stride for a window of the given width: the rows of a 1-bit
// bitmap, whole 32-bit words.
int wineShapeMaskStride(int width);

struct Pixel {
  int x = 0;
  int y = 0;

  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Where Wine's mask of the region differs from the region, within a window
// of the given size, row by row from the top and left to right.
struct WineShapeMaskErrors {
  std::vector<Pixel> dropped;  // in the region, shown as what lies behind
  std::vector<Pixel> added;    // outside the region, shown black
};

WineShapeMaskErrors wineShapeMaskErrorsOf(std::span<const RegionRect> region, int width,
                                          int height);

}  // namespace qorvel
