/*
 * Packs rows of palette numbers into BI_RLE8 codes. encodeRow walks a row from left to right and
 * chooses at each position between a run of equal pixels, a literal stretch and single pixels; two
 * helpers measure what lies ahead, and encodeRow moves on by what they return.
 */
#include "tools/skin/rle8_writer.h"

#include <cstddef>

#include "app/skin/rle8.h"

namespace qorvel {
namespace {

using namespace rle8_codes;

std::size_t equalRunAt(std::span<const std::uint8_t> row, std::size_t at) {
  std::size_t length = 1;
  while (at + length < row.size() && length < LongestRun && row[at + length] == row[at]) ++length;
  return length;
}

// Pixels from `at` up to the next pair of equal ones, which an encoded run
// stores more compactly.
std::size_t unequalStretchAt(std::span<const std::uint8_t> row, std::size_t at) {
  // encodeRow calls this only where no equal pair starts, so the result is at least 1 and the walk
  // advances. For 1 2 3 3 it is 2.
  std::size_t length = 0;
  while (at + length < row.size() && length < LongestRun && equalRunAt(row, at + length) < 2) ++length;
  return length;
}

void encodeRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
  std::size_t at = 0;
  while (at < row.size()) {
    const std::size_t run = equalRunAt(row, at);
    if (run >= 2) {
      out.insert(out.end(), {static_cast<std::uint8_t>(run), row[at]});
      at += run;
      continue;
    }
    const std::size_t stretch = unequalStretchAt(row, at);
    if (stretch >= ShortestAbsolute) {
      out.insert(out.end(), {Escape, static_cast<std::uint8_t>(stretch)});
      out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(at),
                 row.begin() + static_cast<std::ptrdiff_t>(at + stretch));
      if (stretch % 2 != 0) out.push_back(0);  // absolute stretches keep the stream word-aligned
      at += stretch;
    } else {
      // After an escape byte the values 0 to 2 are codes of their own, so one or two unlike pixels
      // go out as runs of one.
      for (const std::size_t end = at + stretch; at < end; ++at) out.insert(out.end(), {1, row[at]});
    }
  }
  out.insert(out.end(), {Escape, EndOfLine});
}

}  // namespace

// indices must hold width * height values, which encodeBitmap checks before it calls.
std::vector<std::uint8_t> encodeRle8(std::span<const std::uint8_t> indices, int width, int height) {
  const auto rowLength = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> out;
  for (int y = height - 1; y >= 0; --y) {
    encodeRow(indices.subspan(static_cast<std::size_t>(y) * rowLength, rowLength), out);
  }
  out.insert(out.end(), {Escape, EndOfBitmap});
  return out;
}

}  // namespace qorvel
