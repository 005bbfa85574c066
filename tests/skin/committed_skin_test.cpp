// The committed skin picture and its committed outline, checked against the
// rule and against the window's layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/skin/bitmap.h"
#include "app/skin/file_bytes.h"
#include "app/window_rules/stored_outline.h"
#include "tools/skin/outline.h"
#include "tests/skin/region_printer.h"

namespace qorvel {
namespace {

const std::string ResourcesDir = QORVEL_RESOURCES_DIR;

// Read once: every test below looks at the same two files.
const PalettedBitmap& skinBitmap() {
  static const PalettedBitmap bitmap = readBitmap(readFileBytes(ResourcesDir + "/skin.bmp"));
  return bitmap;
}

const RgbPicture& skinPicture() {
  static const RgbPicture picture = coloursOf(skinBitmap());
  return picture;
}

const std::vector<std::uint8_t>& storedOutline() {
  static const std::vector<std::uint8_t> outline = readFileBytes(ResourcesDir + "/skin.rgn");
  return outline;
}

bool inside(int x, int y) { return skinPicture().at(x, y) != White; }

TEST(CommittedSkin, IsTheWindowsSizeWithWhiteOnlyAsTheLastPaletteEntry) {
  EXPECT_EQ(skinBitmap().width, 782);
  EXPECT_EQ(skinBitmap().height, 461);
  ASSERT_EQ(skinBitmap().palette.size(), 256u);
  EXPECT_EQ(skinBitmap().palette[255], White);
  EXPECT_EQ(std::count(skinBitmap().palette.begin(), skinBitmap().palette.end(), White), 1);
}

// The executable embeds this file; uncompressed it would nearly fill the
// executable's whole budget.
TEST(CommittedSkin, IsStoredRle8CompressedAndSmall) {
  const std::vector<std::uint8_t> file = readFileBytes(ResourcesDir + "/skin.bmp");
  ASSERT_GE(file.size(), 54u);
  EXPECT_EQ(file[30] | file[31] << 8 | file[32] << 16 | file[33] << 24, 1) << "BI_RLE8";
  EXPECT_LT(file.size(), 100000u);
}

TEST(CommittedSkin, StoredOutlineIsTheRulesResultForThePicture) {
  EXPECT_EQ(storedOutline(), storedOutlineOf(regionOf(skinPicture(), White)));
}

// What the window hands the system is the rule's region itself, rectangle
// for rectangle, not only something that stores alike.
TEST(CommittedSkin, StoredOutlineGivesTheSystemTheRulesRegion) {
  EXPECT_EQ(rgnDataOfStoredOutline(storedOutline()), rgnDataOf(regionOf(skinPicture(), White)));
}

// An independent look at the rule's result on a large picture: the
// rectangles cover exactly the pixels that are not white, and they are in
// the banded form that the window's region is made from.
TEST(CommittedSkin, OutlineCoversExactlyThePixelsThatAreNotWhite) {
  const std::vector<RegionRect> rects = regionOf(skinPicture(), White);
  std::vector<int> cover(skinPicture().pixels.size(), 0);
  for (const RegionRect& rect : rects) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        ++cover[static_cast<std::size_t>(y * skinPicture().width + x)];
      }
    }
  }
  for (int y = 0; y < skinPicture().height; ++y) {
    for (int x = 0; x < skinPicture().width; ++x) {
      ASSERT_EQ(cover[static_cast<std::size_t>(y * skinPicture().width + x)], inside(x, y) ? 1 : 0)
          << "pixel " << x << ", " << y;
    }
  }
  struct Band {
    std::int32_t top;
    std::int32_t bottom;
    std::vector<std::pair<std::int32_t, std::int32_t>> runs;
  };
  std::vector<Band> bands;
  for (const RegionRect& rect : rects) {
    if (bands.empty() || rect.top != bands.back().top) {
      ASSERT_TRUE(bands.empty() || rect.top >= bands.back().bottom)
          << "band order at row " << rect.top;
      bands.push_back(Band{rect.top, rect.bottom, {}});
    }
    Band& band = bands.back();
    ASSERT_EQ(rect.bottom, band.bottom) << "uneven band at row " << rect.top;
    ASSERT_TRUE(band.runs.empty() || band.runs.back().second < rect.left)
        << "run order at row " << rect.top;
    band.runs.emplace_back(rect.left, rect.right);
  }
  // Two bands that touch differ in their runs; otherwise they would be one.
  for (std::size_t i = 1; i < bands.size(); ++i) {
    if (bands[i].top == bands[i - 1].bottom) {
      EXPECT_NE(bands[i].runs, bands[i - 1].runs)
          << "bands at rows " << bands[i - 1].top << " and " << bands[i].top;
    }
  }
}

TEST(CommittedSkin, OutlineLiesWithinItsBorderOfWhite) {
  const RgnData blob = rgnDataOfStoredOutline(storedOutline());
  ASSERT_GE(blob.size(), 36u);
  auto edge = [&](std::size_t offset) {
    return static_cast<std::int32_t>(blob[offset] | blob[offset + 1] << 8 | blob[offset + 2] << 16 |
                                     blob[offset + 3] << 24);
  };
  EXPECT_EQ((RegionRect{edge(20), edge(24), edge(28), edge(32)}), (RegionRect{6, 4, 780, 459}));
}

// Every control stands wholly on the skin, with a margin of skin around it.
TEST(CommittedSkin, HoldsEveryControlWithAMargin) {
  constexpr int Margin = 8;
  struct Control {
    const char* name;
    int left;
    int top;
    int width;
    int height;
  };
  for (const Control& c : {
           Control{"GhostLabel", 232, 291, 66, 16},
           Control{"NiobeLabel", 234, 337, 63, 16},
           Control{"GhostList", 304, 288, 193, 21},
           Control{"NiobeList", 304, 336, 193, 21},
           Control{"OkAndPlayButton", 192, 392, 105, 25},
           Control{"HelpButton", 304, 392, 105, 25},
           Control{"ExitButton", 416, 392, 105, 25},
       }) {
    int outside = 0;
    for (int y = c.top - Margin; y < c.top + c.height + Margin; ++y) {
      for (int x = c.left - Margin; x < c.left + c.width + Margin; ++x) {
        outside += inside(x, y) ? 0 : 1;
      }
    }
    EXPECT_EQ(outside, 0) << c.name;
  }
}

struct Area {
  RegionRect bounds{};
  int pixels = 0;
};

// Groups pixels that are inside (or outside) the window into areas joined
// along their sides, in the order that a top-down scan first meets them.
std::vector<Area> areasOf(const RgbPicture& picture, bool windowPixels) {
  const int width = picture.width;
  const int height = picture.height;
  std::vector<bool> seen(picture.pixels.size(), false);
  std::vector<Area> areas;
  for (int y0 = 0; y0 < height; ++y0) {
    for (int x0 = 0; x0 < width; ++x0) {
      const auto start = static_cast<std::size_t>(y0 * width + x0);
      if (seen[start] || (picture.at(x0, y0) != White) != windowPixels) continue;
      Area area{{x0, y0, x0 + 1, y0 + 1}, 0};
      std::vector<std::size_t> pending{start};
      seen[start] = true;
      while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        const int x = static_cast<int>(at % static_cast<std::size_t>(width));
        const int y = static_cast<int>(at / static_cast<std::size_t>(width));
        ++area.pixels;
        area.bounds = {std::min(area.bounds.left, x), std::min(area.bounds.top, y),
                       std::max(area.bounds.right, x + 1), std::max(area.bounds.bottom, y + 1)};
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const auto next = static_cast<std::size_t>(ny * width + nx);
          if (seen[next] || (picture.at(nx, ny) != White) != windowPixels) continue;
          seen[next] = true;
          pending.push_back(next);
        }
      }
      areas.push_back(area);
    }
  }
  return areas;
}

TEST(CommittedSkin, HasThreePiecesScreenDropAndPanel) {
  const std::vector<Area> pieces = areasOf(skinPicture(), true);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].bounds, (RegionRect{6, 4, 780, 219})) << "the screen";
  EXPECT_EQ(pieces[1].bounds, (RegionRect{765, 193, 771, 200})) << "the fallen drop";
  EXPECT_EQ(pieces[2].bounds, (RegionRect{176, 237, 553, 459})) << "the control panel";
}

// Holes: white areas that the window wholly surrounds. The first white area
// met is the white around the whole window.
TEST(CommittedSkin, HasHolesInTheScreenAndSinglePixelHolesAtThePanelsTop) {
  const std::vector<Area> white = areasOf(skinPicture(), false);
  int screenHoles = 0;
  int panelPinHoles = 0;
  for (std::size_t i = 1; i < white.size(); ++i) {
    const RegionRect& b = white[i].bounds;
    screenHoles += b.bottom <= 219 ? 1 : 0;
    panelPinHoles += white[i].pixels == 1 && b.top >= 237 && b.top < 247 ? 1 : 0;
  }
  EXPECT_EQ(white[0].bounds, (RegionRect{0, 0, 782, 461}));
  EXPECT_GE(screenHoles, 3);
  EXPECT_GE(panelPinHoles, 2);
  EXPECT_EQ(static_cast<std::size_t>(screenHoles + panelPinHoles), white.size() - 1)
      << "holes elsewhere than in the screen or along the panel's top";
}

}  // namespace
}  // namespace qorvel
