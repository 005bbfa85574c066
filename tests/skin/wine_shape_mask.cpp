#include "tests/skin/wine_shape_mask.h"

#include <algorithm>
#include <cstddef>

namespace qorvel {
namespace {

RegionRect clipped(const RegionRect& rect, int width, int height) {
  return RegionRect{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width),
                    std::min(rect.bottom, height)};
}

// The region's pixels within the window, row by row.
std::vector<bool> coverOf(std::span<const RegionRect> region, int width, int height) {
  std::vector<bool> cover(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
  for (const RegionRect& whole : region) {
    const RegionRect rect = clipped(whole, width, height);
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) cover[static_cast<std::size_t>(y * width + x)] = true;
    }
  }
  return cover;
}

}  // namespace

WineShapeMask::WineShapeMask(std::span<const RegionRect> region, int stride, int height)
    : stride_(stride),
      bits_(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0) {
  // Wine cuts each rectangle to the window's surface first.
  for (const RegionRect& rect : region) {
    const RegionRect within = clipped(rect, 8 * stride, height);
    if (within.left < within.right && within.top < within.bottom) add(within);
  }
}

bool WineShapeMask::shows(int x, int y) const {
  const std::uint8_t byte = bits_[static_cast<std::size_t>(y * stride_ + x / 8)];
  return (byte & (0x80 >> (x % 8))) != 0;
}

// Wine's rule, step by step: the masks of the bits from the left edge and
// from the right edge to the end of their bytes. Where the two edges fall in
// one byte, Wine keeps the bits that both masks set, which are those from
// the right edge on; the right mask's complement would keep the rectangle's.
// A rectangle as wide as a whole row sets the whole row.
void WineShapeMask::add(const RegionRect& rect) {
  int left = rect.left / 8;
  int right = rect.right / 8;
  const unsigned leftMask = (1u << (8 - rect.left % 8)) - 1;
  unsigned rightMask = (1u << (8 - rect.right % 8)) - 1;
  if (rightMask == 0xFF) {
    --right;
    rightMask = 0;
  }
  for (int y = rect.top; y < rect.bottom; ++y) {
    std::uint8_t* row = &bits_[static_cast<std::size_t>(y * stride_)];
    if (rect.right - rect.left == 8 * stride_) {
      for (int i = 0; i < stride_; ++i) row[i] = 0xFF;
    } else if (left == right) {
      row[left] = static_cast<std::uint8_t>(row[left] | (leftMask & rightMask));
    } else if (left < right) {
      row[left] = static_cast<std::uint8_t>(row[left] | leftMask);
      for (int i = left + 1; i < right; ++i) row[i] = 0xFF;
      row[right] = static_cast<std::uint8_t>(row[right] | (~rightMask & 0xFF));
    }
  }
}

int wineShapeMaskStride(int width) { return (width + 31) / 32 * 4; }

WineShapeMaskErrors wineShapeMaskErrorsOf(std::span<const RegionRect> region, int width,
                                          int height) {
  const WineShapeMask mask(region, wineShapeMaskStride(width), height);
  const std::vector<bool> cover = coverOf(region, width, height);
  WineShapeMaskErrors errors;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside = cover[static_cast<std::size_t>(y * width + x)];
      if (inside && !mask.shows(x, y)) errors.dropped.push_back(Pixel{x, y});
      if (!inside && mask.shows(x, y)) errors.added.push_back(Pixel{x, y});
    }
  }
  return errors;
}

}  // namespace qorvel
