#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "costumes/errors.h"
#include "tools/skin/outline.h"
#include "tests/skin/region_printer.h"

namespace qorvel {
namespace {

constexpr Rgb Green{0, 59, 0};

// One character a pixel: '.' is the mask colour white, '#' a dark green,
// and R, G, B are white with that one channel at 254.
RgbPicture pictureOf(const std::vector<std::string_view>& rows) {
  RgbPicture picture;
  picture.height = static_cast<int>(rows.size());
  for (const std::string_view row : rows) {
    picture.width = static_cast<int>(row.size());
    for (const char pixel : row) {
      switch (pixel) {
        case '.':
          picture.pixels.push_back(White);
          break;
        case '#':
          picture.pixels.push_back(Green);
          break;
        case 'R':
          picture.pixels.push_back(Rgb{254, 255, 255});
          break;
        case 'G':
          picture.pixels.push_back(Rgb{255, 254, 255});
          break;
        case 'B':
          picture.pixels.push_back(Rgb{255, 255, 254});
          break;
        default:
          ADD_FAILURE() << "unknown pixel " << pixel;
      }
    }
  }
  return picture;
}

TEST(RegionOfPicture, FollowsTheRowRule) {
  struct Case {
    const char* what;
    std::vector<std::string_view> rows;
    std::vector<RegionRect> rects;
  };
  const Case cases[] = {
      {"no pixels at all", {}, {}},
      {"rows wholly of the mask colour", {"....", "...."}, {}},
      {"a row with none of it", {"#####"}, {{0, 0, 5, 1}}},
      {"pixels in the first and last rows and columns",
       {"#..#", "....", "#..#"},
       {{0, 0, 1, 1}, {3, 0, 4, 1}, {0, 2, 1, 3}, {3, 2, 4, 3}}},
      {"white less one step in any channel is inside",
       {"R.G.B"},
       {{0, 0, 1, 1}, {2, 0, 3, 1}, {4, 0, 5, 1}}},
      {"several runs in one row", {"#.##.###"}, {{0, 0, 1, 1}, {2, 0, 4, 1}, {5, 0, 8, 1}}},
      {"identical rows merge into one band", {".##.", ".##.", ".##."}, {{1, 0, 3, 3}}},
      {"a band of two runs merges whole",
       {"#.#", "#.#", "###", "#.#"},
       {{0, 0, 1, 2}, {2, 0, 3, 2}, {0, 2, 3, 3}, {0, 3, 1, 4}, {2, 3, 3, 4}}},
      {"rows alike but apart stay apart", {"##", "..", "##"}, {{0, 0, 2, 1}, {0, 2, 2, 3}}},
      {"an enclosed hole",
       {"###", "#.#", "###"},
       {{0, 0, 3, 1}, {0, 1, 1, 2}, {2, 1, 3, 2}, {0, 2, 3, 3}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(regionOf(pictureOf(c.rows), White), c.rects) << c.what;
  }
}

TEST(RegionOfPicture, LeavesOutOnlyTheGivenMaskColour) {
  EXPECT_EQ(regionOf(pictureOf({"#..#"}), Green), (std::vector<RegionRect>{{1, 0, 3, 1}}));
}

// Reads the stored form back the way Windows does: little-endian words.
std::uint32_t wordAt(const RgnData& blob, std::size_t offset) {
  return static_cast<std::uint32_t>(blob.at(offset)) |
         static_cast<std::uint32_t>(blob.at(offset + 1)) << 8 |
         static_cast<std::uint32_t>(blob.at(offset + 2)) << 16 |
         static_cast<std::uint32_t>(blob.at(offset + 3)) << 24;
}

std::int32_t edgeAt(const RgnData& blob, std::size_t offset) {
  return static_cast<std::int32_t>(wordAt(blob, offset));
}

TEST(StoredRegion, HasTheLengthThenTheRgnDataLayout) {
  const std::vector<RegionRect> rects = {{300, 4, 780, 6}, {6, 6, 70, 459}};
  const RgnData blob = rgnDataOf(rects);

  ASSERT_EQ(blob.size(), 4u + 32u + 2u * 16u);
  // The length, least significant byte first: 64 = 0x40.
  EXPECT_EQ(blob[0], 0x40);
  EXPECT_EQ(blob[1], 0x00);
  EXPECT_EQ(blob[2], 0x00);
  EXPECT_EQ(blob[3], 0x00);
  EXPECT_EQ(wordAt(blob, 4), 32u) << "header size";
  EXPECT_EQ(wordAt(blob, 8), 1u) << "type: rectangles";
  EXPECT_EQ(wordAt(blob, 12), 2u) << "rectangle count";
  EXPECT_EQ(wordAt(blob, 16), 32u) << "size of the rectangle list";
  EXPECT_EQ(edgeAt(blob, 20), 6) << "bounds left";
  EXPECT_EQ(edgeAt(blob, 24), 4) << "bounds top";
  EXPECT_EQ(edgeAt(blob, 28), 780) << "bounds right";
  EXPECT_EQ(edgeAt(blob, 32), 459) << "bounds bottom";
  // 780 = 0x030C: the low byte first.
  EXPECT_EQ(blob[44], 0x0C);
  EXPECT_EQ(blob[45], 0x03);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const std::size_t at = 36 + 16 * i;
    EXPECT_EQ((RegionRect{edgeAt(blob, at), edgeAt(blob, at + 4), edgeAt(blob, at + 8),
                          edgeAt(blob, at + 12)}),
              rects[i])
        << "rectangle " << i;
  }
}

TEST(StoredRegion, EdgesAreSigned) {
  const RgnData blob = rgnDataOf(std::vector<RegionRect>{{-2, -1, 3, 1}});
  EXPECT_EQ(edgeAt(blob, 36), -2);
  EXPECT_EQ(blob[36], 0xFE);
  EXPECT_EQ(blob[39], 0xFF);
  EXPECT_EQ(edgeAt(blob, 20), -2) << "bounds left";
}

TEST(StoredRegion, EmptyIsLengthZeroAndNothingAfter) {
  EXPECT_EQ(rgnDataOf({}), (RgnData{0, 0, 0, 0}));
}

// What the window tests read back of the committed outline: what it was made of.
TEST(StoredRegion, ReadsBackTheRectanglesItWasMadeOf) {
  const std::vector<std::vector<RegionRect>> cases = {
      {},
      {{-2, -1, 3, 1}},
      {{300, 4, 780, 6}, {6, 6, 70, 459}, {0x1234, 0x10000, 0x7FFFFFFF, 0x20000}},
  };
  for (const std::vector<RegionRect>& rects : cases) {
    EXPECT_EQ(rectsOf(rgnDataOf(rects)), rects);
  }
}

TEST(StoredRegion, ReadingOneCutShortRaisesTheProgramsError) {
  RgnData blob = rgnDataOf(std::vector<RegionRect>{{0, 0, 3, 1}});
  blob.pop_back();
  try {
    rectsOf(blob);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "The window's stored region is damaged");
  }
}

}  // namespace
}  // namespace qorvel
