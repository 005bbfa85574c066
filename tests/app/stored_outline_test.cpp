// The outline in the form the program carries it: written as bands of 16-bit
// numbers, and read back into exactly the region it was made of, or refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window_rules/stored_outline.h"
#include "costumes/errors.h"
#include "tests/core/failure_of.h"
#include "tests/skin/region_printer.h"
#include "tools/skin/outline.h"

namespace qorvel {
namespace {

using Outline = std::vector<std::uint8_t>;

// Two bands: rows 4-6 with one run, rows 6-459 with two.
const std::vector<RegionRect> TwoBands{{300, 4, 780, 6}, {6, 6, 70, 459}, {100, 6, 780, 459}};

TEST(StoredOutline, IsTheBandsAsLittleEndian16BitNumbers) {
  const Outline expected{
      2,    0,                                             // bands
      4,    0,    6,    0,    1,    0,                     // rows 4 to 6, one run
      0x2C, 0x01, 0x0C, 0x03,                              // 300 to 780
      6,    0,    0xCB, 0x01, 2,    0,                     // rows 6 to 459, two runs
      6,    0,    70,   0,    100,  0,    0x0C, 0x03,      // 6 to 70, 100 to 780
  };
  EXPECT_EQ(storedOutlineOf(TwoBands), expected);
}

TEST(StoredOutline, OfNoRectanglesIsNoBandsAndNoRegion) {
  EXPECT_EQ(storedOutlineOf({}), (Outline{0, 0}));
  EXPECT_EQ(rgnDataOfStoredOutline(Outline{0, 0}), (RgnData{0, 0, 0, 0}));
}

// The window gets the very region the rectangles make, in their order.
TEST(StoredOutline, GivesBackTheRegionOfTheRectanglesItWasMadeOf) {
  const std::vector<std::vector<RegionRect>> cases = {
      {{0, 0, 1, 1}},
      TwoBands,
      {{0, 0, 65535, 65535}},
      // Rectangles that overlap or share only a top or only a bottom make
      // bands of their own.
      {{0, 0, 2, 2}, {1, 1, 3, 3}, {4, 1, 5, 4}, {0, 2, 1, 4}},
      // A band that comes back after another keeps its place.
      {{0, 0, 1, 1}, {0, 1, 1, 2}, {2, 0, 3, 1}},
      // Bounds from every rectangle, not from the first or the last.
      {{4, 0, 5, 9}, {1, 1, 2, 2}, {7, 3, 8, 4}},
  };
  for (const std::vector<RegionRect>& rects : cases) {
    EXPECT_EQ(rgnDataOfStoredOutline(storedOutlineOf(rects)), rgnDataOf(rects))
        << ::testing::PrintToString(rects);
  }
}

// The writer never makes a band without runs; read, it adds nothing, not
// even to the bounds.
TEST(StoredOutline, ABandWithoutRunsAddsNothing) {
  const Outline outline{2, 0, 0, 0, 9, 0, 0, 0, 3, 0, 4, 0, 1, 0, 5, 0, 6, 0};
  EXPECT_EQ(rgnDataOfStoredOutline(outline), rgnDataOf(std::vector<RegionRect>{{5, 3, 6, 4}}));
}

TEST(StoredOutline, RefusesWhatItCannotHold) {
  struct Case {
    std::vector<RegionRect> rects;
    std::string error;
  };
  const std::string edges = ": its edges lie from 0 to 65535";
  // Neighbours of other rows are bands of their own, however often they alternate.
  std::vector<RegionRect> manyBands;
  for (std::int32_t band = 0; band <= 65535; ++band) manyBands.push_back({0, band % 2, 1, band % 2 + 1});
  const std::vector<RegionRect> manyRuns(65536, RegionRect{0, 0, 1, 1});
  for (const Case& c : {
           Case{{{-1, 0, 1, 1}}, "The stored outline has no room for the edge -1" + edges},
           Case{{{0, 0, 65536, 1}}, "The stored outline has no room for the edge 65536" + edges},
           Case{{{0, 0, 1, 1}, {0, 70000, 1, 70001}}, "The stored outline has no room for the edge 70000" + edges},
           Case{manyBands, "The stored outline has no room for more than 65535 bands"},
           Case{manyRuns, "The stored outline has no room for more than 65535 runs in a band"},
       }) {
    try {
      storedOutlineOf(c.rects);
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(error.what(), c.error);
    }
  }
  EXPECT_NO_THROW(storedOutlineOf(std::span(manyBands).first(65535)));
  EXPECT_NO_THROW(storedOutlineOf(std::span(manyRuns).first(65535)));
}

std::string outlineFailureOf(const Outline& outline) {
  return testing::failureOf<Error>([&] { rgnDataOfStoredOutline(outline); });
}

// The counts must describe exactly the bytes there are: an outline cut
// anywhere, or with anything after its last band, is refused as damaged.
TEST(StoredOutline, RefusesOneCutShortOrWithBytesAfterIt) {
  const Outline whole = storedOutlineOf(TwoBands);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(outlineFailureOf(Outline(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size))),
              "The window's stored region is damaged")
        << "cut to " << size << " bytes";
  }
  Outline trailing = whole;
  trailing.push_back(0);
  EXPECT_EQ(outlineFailureOf(trailing), "The window's stored region is damaged");
  EXPECT_EQ(outlineFailureOf(Outline{0, 0, 0}), "The window's stored region is damaged") << "a byte after no bands";
}

TEST(StoredOutline, RefusesCountsThatDoNotMatchTheBytes) {
  struct Case {
    const char* what;
    Outline outline;
  };
  for (const Case& c : {
           Case{"one band more than there are", Outline{2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0}},
           Case{"one run more than there are", Outline{1, 0, 0, 0, 1, 0, 2, 0, 0, 0, 1, 0}},
           Case{"one run fewer than there are", Outline{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
           Case{"the largest band count", Outline{0xFF, 0xFF, 0, 0, 1, 0, 0, 0}},
       }) {
    EXPECT_EQ(outlineFailureOf(c.outline), "The window's stored region is damaged") << c.what;
  }
}

}  // namespace
}  // namespace qorvel
