// The stored region reaches the system only when its length and header
// describe exactly the rectangles that follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/window_rules/form_shape_rules.h"
#include "tools/skin/outline.h"
#include "costumes/errors.h"
#include "tests/core/failure_of.h"

namespace qorvel {
namespace {

// Two rectangles, as the region rule stores them: 4 + 32 + 2 * 16 bytes.
RgnData twoRectangles() {
  const std::vector<RegionRect> rects{{0, 0, 3, 1}, {1, 1, 2, 3}};
  return rgnDataOf(rects);
}

// Writes little-endian whatever the host's byte order. Offsets count from the first byte of the
// length, so the header's own size is at 4 and its rectangle count at 12.
void putU32(RgnData& data, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) data[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::string regionFailureOf(const RgnData& data) {
  return testing::failureOf<Error>([&] { storedRegion(data); });
}

TEST(StoredRegionCheck, IsTheDataAfterItsLength) {
  const RgnData data = twoRectangles();
  ASSERT_EQ(data.size(), 68u);
  const std::span<const std::uint8_t> region = storedRegion(data);
  // The result is a view into the caller's buffer, past the 4 bytes of the length: 68 bytes give
  // 64, and the data must outlive the view.
  EXPECT_EQ(region.data(), data.data() + 4);
  EXPECT_EQ(region.size(), 64u);
}

TEST(StoredRegionCheck, LengthZeroIsNoRegion) {
  EXPECT_TRUE(storedRegion(RgnData{0, 0, 0, 0}).empty());
}

TEST(StoredRegionCheck, RefusesDataThatDoesNotDescribeItself) {
  struct Case {
    const char* what;
    RgnData data;
  };
  const RgnData whole = twoRectangles();
  // Alters one number in a copy of valid data, so that number alone is what gets the case refused.
  const auto changed = [&whole](std::size_t at, std::uint32_t value) {
    RgnData data = whole;
    putU32(data, at, value);
    return data;
  };
  RgnData cutShort = whole;
  cutShort.pop_back();
  RgnData trailing = whole;
  trailing.push_back(0);
  // The length 4 agrees with the bytes after it, so comparing lengths alone would accept that
  // case. 0x10000002 rectangles of 16 bytes come to 0x100000020, whose low 32 bits are 32, the
  // very size of the two rectangles present: a product kept in 32 bits would let it pass.
  for (const Case& c : {
           Case{"no length", RgnData{}},
           Case{"part of a length", RgnData{0, 0, 0}},
           Case{"length 0 with data after it", RgnData{0, 0, 0, 0, 1}},
           Case{"rectangles cut short", cutShort},
           Case{"bytes after the rectangles", trailing},
           Case{"length shorter than a header", RgnData{4, 0, 0, 0, 32, 0, 0, 0}},
           Case{"header size", changed(4, 40)},
           Case{"type", changed(8, 2)},
           Case{"more rectangles than there are", changed(12, 3)},
           Case{"a count that overflows 32 bits when multiplied", changed(12, 0x10000002)},
           Case{"rectangle list size", changed(16, 48)},
       }) {
    EXPECT_EQ(regionFailureOf(c.data), "The window's stored region is damaged") << c.what;
  }
}

}  // namespace
}  // namespace qorvel
