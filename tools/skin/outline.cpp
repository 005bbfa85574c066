#include "tools/skin/outline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/window_rules/stored_outline.h"

namespace qorvel {
namespace {

struct Run {
  std::int32_t left = 0;
  std::int32_t right = 0;

  friend bool operator==(const Run&, const Run&) = default;
};

// Runs are half-open: with M for the mask, the row M X X M X gives {1, 3} and {4, 5}.
std::vector<Run> runsOfRow(const RgbPicture& picture, int y, Rgb mask) {
  std::vector<Run> runs;
  int x = 0;
  while (x < picture.width) {
    if (picture.at(x, y) == mask) {
      ++x;
      continue;
    }
    const int left = x;
    while (x < picture.width && picture.at(x, y) != mask) {
      ++x;
    }
    runs.push_back(Run{left, x});
  }
  return runs;
}

void putU32(RgnData& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void putRect(RgnData& out, const RegionRect& rect) {
  for (const std::int32_t edge : {rect.left, rect.top, rect.right, rect.bottom}) {
    putU32(out, static_cast<std::uint32_t>(edge));
  }
}

void putU16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putEdge(std::vector<std::uint8_t>& out, std::int32_t edge) {
  if (edge < 0 || static_cast<std::size_t>(edge) > StoredOutlineLargest) {
    throw std::out_of_range("The stored outline has no room for the edge " + std::to_string(edge) +
                            ": its edges lie from 0 to 65535");
  }
  putU16(out, static_cast<std::size_t>(edge));
}

void putCount(std::vector<std::uint8_t>& out, std::size_t count, const char* what) {
  if (count > StoredOutlineLargest) {
    throw std::out_of_range(std::string{"The stored outline has no room for more than 65535 "} + what);
  }
  putU16(out, count);
}

std::int32_t edgeAt(std::span<const std::uint8_t> region, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{region[at]} | std::uint32_t{region[at + 1]} << 8 |
                                   std::uint32_t{region[at + 2]} << 16 |
                                   std::uint32_t{region[at + 3]} << 24);
}

constexpr std::uint32_t HeaderSize = 32;
constexpr std::uint32_t RectangleType = 1;  // RDH_RECTANGLES
constexpr std::uint32_t RectSize = 16;

}  // namespace

std::vector<RegionRect> regionOf(const RgbPicture& picture, Rgb mask) {
  std::vector<RegionRect> rects;
  std::vector<Run> previousRuns;
  std::size_t bandStart = 0;  // the first rectangle of the band that the last row belongs to
  for (int y = 0; y < picture.height; ++y) {
    std::vector<Run> runs = runsOfRow(picture, y, mask);
    // A row like the one above joins its band; an empty row, having no
    // runs, joins nothing.
    if (runs == previousRuns) {
      // On repeated empty rows bandStart equals rects.size(), so nothing is stretched.
      for (std::size_t i = bandStart; i < rects.size(); ++i) {
        rects[i].bottom = y + 1;
      }
    } else {
      // Also done for an empty row, so a gap ends the band: the same runs below it start new
      // rectangles.
      bandStart = rects.size();
      for (const Run& run : runs) {
        rects.push_back(RegionRect{run.left, y, run.right, y + 1});
      }
    }
    previousRuns = std::move(runs);
  }
  return rects;
}

RgnData rgnDataOf(std::span<const RegionRect> rects) {
  RgnData out;
  if (rects.empty()) {
    putU32(out, 0);
    return out;
  }
  // Starting from a real rectangle rather than from zeros keeps the box from being stretched to
  // the origin.
  RegionRect bounds = rects.front();
  for (const RegionRect& rect : rects) {
    bounds.left = std::min(bounds.left, rect.left);
    bounds.top = std::min(bounds.top, rect.top);
    bounds.right = std::max(bounds.right, rect.right);
    bounds.bottom = std::max(bounds.bottom, rect.bottom);
  }
  // The length field is 32 bits wide; a larger list cannot be stored.
  if (rects.size() > (UINT32_MAX - HeaderSize) / RectSize) {
    throw std::length_error("The region has too many rectangles to be stored");
  }
  const auto count = static_cast<std::uint32_t>(rects.size());
  // The length leaves out its own 4 bytes: 2 rectangles give 32 + 2 * 16 = 64, and 68 bytes in
  // all.
  putU32(out, HeaderSize + RectSize * count);
  putU32(out, HeaderSize);
  putU32(out, RectangleType);
  putU32(out, count);
  putU32(out, RectSize * count);
  putRect(out, bounds);
  for (const RegionRect& rect : rects) {
    putRect(out, rect);
  }
  return out;
}

std::vector<std::uint8_t> storedOutlineOf(std::span<const RegionRect> rects) {
  std::vector<std::uint8_t> bands;
  std::size_t bandCount = 0;
  std::size_t first = 0;
  while (first < rects.size()) {
    std::size_t end = first + 1;
    while (end < rects.size() && rects[end].top == rects[first].top &&
           rects[end].bottom == rects[first].bottom) {
      ++end;
    }
    putEdge(bands, rects[first].top);
    putEdge(bands, rects[first].bottom);
    putCount(bands, end - first, "runs in a band");
    for (std::size_t i = first; i < end; ++i) {
      putEdge(bands, rects[i].left);
      putEdge(bands, rects[i].right);
    }
    ++bandCount;
    first = end;
  }
  std::vector<std::uint8_t> out;
  putCount(out, bandCount, "bands");
  out.insert(out.end(), bands.begin(), bands.end());
  return out;
}

std::vector<RegionRect> rectsOf(std::span<const std::uint8_t> rgnData) {
  const std::span<const std::uint8_t> region = storedRegion(rgnData);
  std::vector<RegionRect> rects;
  for (std::size_t at = region.empty() ? 0 : HeaderSize; at < region.size(); at += RectSize) {
    rects.push_back(RegionRect{edgeAt(region, at), edgeAt(region, at + 4), edgeAt(region, at + 8),
                               edgeAt(region, at + 12)});
  }
  return rects;
}

}  // namespace qorvel
