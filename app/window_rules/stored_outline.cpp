#include "app/window_rules/stored_outline.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "costumes/errors.h"

namespace qorvel {
namespace {

constexpr std::size_t HeaderSize = 32;
constexpr std::size_t RectSize = 16;
constexpr std::size_t RectangleType = 1;  // RDH_RECTANGLES

// Windows on x86, like the native test build, keeps its numbers least
// significant byte first, as the outline and RGNDATA do: a number is copied
// as it is, which keeps the code small.
static_assert(std::endian::native == std::endian::little);

std::uint32_t u16At(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint16_t value = 0;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}

void putU32(RgnData& out, std::size_t at, std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  std::memcpy(&out[at], &word, sizeof word);
}

[[noreturn]] void damaged() { throw Error(StoredRegionDamaged); }

// The number of rectangles, once the counts are seen to describe exactly the
// bytes there are, so that the expansion reads only bytes that exist.
std::size_t rectangleCountOf(std::span<const std::uint8_t> outline) {
  if (outline.size() < 2) damaged();
  std::size_t at = 2;
  std::size_t rects = 0;
  for (std::uint32_t bands = u16At(outline, 0); bands > 0; --bands) {
    if (outline.size() - at < 6) damaged();
    const std::size_t runs = u16At(outline, at + 4);
    at += 6 + 4 * runs;
    if (at > outline.size()) damaged();
    rects += runs;
  }
  if (at != outline.size()) damaged();
  // RGNDATA counts its bytes in 32 bits; no window's outline comes near.
  if (rects > (UINT32_MAX - 4 - HeaderSize) / RectSize) damaged();
  return rects;
}

}  // namespace

// Written straight into place rather than through a list of rectangles: the
// executable has little room, and this runs once.
RgnData rgnDataOfStoredOutline(std::span<const std::uint8_t> outline) {
  const std::size_t rects = rectangleCountOf(outline);
  if (rects == 0) return RgnData{0, 0, 0, 0};
  RgnData out(4 + HeaderSize + RectSize * rects);
  std::uint32_t left = StoredOutlineLargest, top = StoredOutlineLargest, right = 0, bottom = 0;
  std::size_t from = 2;
  std::size_t to = 4 + HeaderSize;
  for (std::uint32_t bands = u16At(outline, 0); bands > 0; --bands) {
    const std::uint32_t bandTop = u16At(outline, from);
    const std::uint32_t bandBottom = u16At(outline, from + 2);
    const std::uint32_t runs = u16At(outline, from + 4);
    from += 6;
    for (std::uint32_t run = 0; run < runs; ++run, from += 4) {
      const std::uint32_t runLeft = u16At(outline, from);
      const std::uint32_t runRight = u16At(outline, from + 2);
      left = std::min(left, runLeft);
      top = std::min(top, bandTop);
      right = std::max(right, runRight);
      bottom = std::max(bottom, bandBottom);
      for (const std::uint32_t edge : {runLeft, bandTop, runRight, bandBottom}) {
        putU32(out, to, edge);
        to += 4;
      }
    }
  }
  putU32(out, 0, HeaderSize + RectSize * rects);
  putU32(out, 4, HeaderSize);
  putU32(out, 8, RectangleType);
  putU32(out, 12, rects);
  putU32(out, 16, RectSize * rects);
  putU32(out, 20, left);
  putU32(out, 24, top);
  putU32(out, 28, right);
  putU32(out, 32, bottom);
  return out;
}

}  // namespace qorvel
