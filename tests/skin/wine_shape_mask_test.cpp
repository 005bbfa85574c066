// The model of Wine's shape mask, held to Wine's rule on small rectangles and
// to what Wine 10 showed of the committed outline.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/skin/file_bytes.h"
#include "app/window_rules/stored_outline.h"
#include "tests/skin/wine_shape_mask.h"
#include "tools/skin/outline.h"

namespace qorvel {

inline void PrintTo(const Pixel& pixel, std::ostream* out) { *out << "(" << pixel.x << ", " << pixel.y << ")"; }

namespace {

// One character a pixel, one string a row: '#' where the mask shows the
// window, '.' where it does not.
std::vector<std::string> rowsOf(const WineShapeMask& mask, int width, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += mask.shows(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Three bytes a row, 24 pixels, so that a rectangle can lie within a byte,
// fill one, cross several or fill the whole row.
TEST(WineShapeMask, GivesWinesBitsForEachKindOfRectangle) {
  struct Case {
    const char* what;
    RegionRect rect;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"inside one byte: the bits from its right edge to the byte's end instead of its own",
       {10, 1, 13, 2},
       {"........................",  //
        ".............###........",  //
        "........................"}},
      {"inside one byte, from its start",
       {8, 0, 11, 2},
       {"...........#####........",  //
        "...........#####........",  //
        "........................"}},
      {"inside one byte, to its end: nothing at all",
       {2, 1, 8, 2},
       {"........................",  //
        "........................",  //
        "........................"}},
      {"a whole aligned byte: nothing at all",
       {8, 0, 16, 3},
       {"........................",  //
        "........................",  //
        "........................"}},
      {"across two bytes: its own bits",
       {3, 1, 13, 3},
       {"........................",  //
        "...##########...........",  //
        "...##########..........."}},
      {"across three bytes: its own bits",
       {5, 0, 19, 1},
       {".....##############.....",  //
        "........................",  //
        "........................"}},
      {"two whole aligned bytes: its own bits",
       {8, 2, 24, 3},
       {"........................",  //
        "........................",  //
        "........################"}},
      {"a full row: the whole row",
       {0, 1, 24, 2},
       {"........................",  //
        "########################",  //
        "........................"}},
  };
  for (const Case& c : cases) {
    const std::vector<RegionRect> region{c.rect};
    EXPECT_EQ(rowsOf(WineShapeMask(region, 3, 3), 24, 3), c.rows) << c.what;
  }
}

// Bits that another rectangle of the region covers are no error; the
// pixels past the window's right edge are not shown.
TEST(WineShapeMaskErrors, AreTheRegionsPixelsLeftOutAndThoseAddedWithinTheWindow) {
  const std::vector<RegionRect> region{{2, 0, 5, 1}, {6, 0, 12, 1}, {17, 1, 19, 2}};
  const WineShapeMaskErrors errors = wineShapeMaskErrorsOf(region, 20, 2);
  EXPECT_EQ(errors.dropped, (std::vector<Pixel>{{2, 0}, {3, 0}, {4, 0}, {17, 1}, {18, 1}}));
  EXPECT_EQ(errors.added, (std::vector<Pixel>{{5, 0}, {19, 1}}));
}

TEST(WineShapeMaskErrors, NoneForRectanglesThatCrossTheirBytes) {
  const std::vector<RegionRect> region{{0, 0, 9, 2}, {7, 2, 30, 3}, {0, 3, 32, 4}};
  const WineShapeMaskErrors errors = wineShapeMaskErrorsOf(region, 32, 4);
  EXPECT_EQ(errors.dropped, std::vector<Pixel>{});
  EXPECT_EQ(errors.added, std::vector<Pixel>{});
}

// Under Wine 10.0 the committed outline showed the window's backdrop through
// 112 pixels of the skin and black at 14 pixels outside it: 126 in all.
TEST(WineShapeMaskErrors, AreWhatWine10ShowedOfTheCommittedOutline) {
  const std::vector<RegionRect> region =
      rectsOf(rgnDataOfStoredOutline(readFileBytes(QORVEL_RESOURCES_DIR "/skin.rgn")));
  const WineShapeMaskErrors errors = wineShapeMaskErrorsOf(region, 782, 461);
  EXPECT_EQ(errors.dropped.size(), 112u);
  EXPECT_EQ(errors.added.size(), 14u);
}

}  // namespace
}  // namespace qorvel
