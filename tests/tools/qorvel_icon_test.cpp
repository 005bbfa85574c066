#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/tools/icon_file_reading.h"
#include "tests/tools/png_reading.h"
#include "tools/icon/ico_file.h"
#include "tools/icon/qorvel_icon.h"

namespace qorvel::icon {
namespace {

using testing::Bytes;
using testing::DirectoryEntry;

Bytes committedIcon() {
  std::ifstream in{QORVEL_ICON_FILE, std::ios::binary};
  return Bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

// What each image is stored as: the sizes that Windows XP shows as BMP
// images of a bit depth it reads, the 256-pixel one as a PNG, which Windows
// Vista and later read.
struct StoredImage {
  int size;
  std::uint32_t directorySide;  // 256 is written 0
  std::uint32_t colourCount;    // 0: 256 colours or more
  std::uint32_t bitsPerPixel;
  bool png;
};
constexpr StoredImage StoredImages[] = {
    {16, 16, 16, 4, false}, {24, 24, 16, 4, false}, {32, 32, 16, 4, false}, {48, 48, 16, 4, false},
    {256, 0, 0, 32, true},
};

TEST(QorvelIcon, CommittedFileIsTheGeneratorsOutput) {
  const Bytes committed = committedIcon();
  ASSERT_FALSE(committed.empty()) << QORVEL_ICON_FILE << " is missing";
  EXPECT_TRUE(committed == encodeIco(qorvelIconEntries()))
      << "resources/qorvel.ico differs from the generator's pictures: "
         "run make_icon resources/qorvel.ico and commit both";
}

TEST(QorvelIcon, CommittedFileHoldsEverySizeInTheFormWindowsReadsIt) {
  const Bytes file = committedIcon();
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(testing::littleEndianAt(file, 0, 2), 0u) << "ICONDIR reserved";
  EXPECT_EQ(testing::littleEndianAt(file, 2, 2), 1u) << "ICONDIR type (icon)";
  const std::vector<DirectoryEntry> directory = testing::directoryOf(file);
  ASSERT_EQ(directory.size(), std::size(StoredImages));

  // The images follow the directory in its order, end to end, to the
  // file's last byte.
  std::size_t next = 6 + 16 * directory.size();
  for (std::size_t i = 0; i < directory.size(); ++i) {
    const DirectoryEntry& entry = directory[i];
    const StoredImage& expected = StoredImages[i];
    const std::string name = std::to_string(expected.size) + "-pixel image";
    EXPECT_EQ(entry.width, expected.directorySide) << name;
    EXPECT_EQ(entry.height, expected.directorySide) << name;
    EXPECT_EQ(entry.colourCount, expected.colourCount) << name;
    EXPECT_EQ(entry.reserved, 0u) << name;
    EXPECT_EQ(entry.planes, 1u) << name;
    EXPECT_EQ(entry.bitsPerPixel, expected.bitsPerPixel) << name;
    EXPECT_EQ(entry.offset, next) << name;
    next = entry.offset + static_cast<std::size_t>(entry.bytes);
    ASSERT_LE(next, file.size()) << name;

    const Bytes image = testing::imageOf(file, entry);
    EXPECT_EQ(testing::startsAsPng(image), expected.png) << name;
    if (expected.png) {
      testing::DecodedPng png;
      ASSERT_NO_THROW(png = testing::decodePng(image)) << name;
      EXPECT_EQ(png.width, 256u) << name;
      EXPECT_EQ(png.height, 256u) << name;
      continue;
    }
    const auto layout = testing::bmpLayoutOf(image);
    EXPECT_EQ(layout.headerSize, 40u) << name;
    EXPECT_EQ(layout.width, expected.size) << name;
    EXPECT_EQ(layout.heightWithMask, 2 * expected.size) << name << ": the colour bitmap and the mask";
    EXPECT_EQ(layout.planes, 1u) << name;
    EXPECT_EQ(static_cast<std::uint32_t>(layout.bitsPerPixel), expected.bitsPerPixel) << name;
    EXPECT_EQ(layout.compression, 0u) << name << ": BI_RGB";
    EXPECT_EQ(layout.end, image.size()) << name << ": header, palette, colour rows and mask rows";
  }
  EXPECT_EQ(next, file.size());
}

// Each image, read back by the tests' own readers, is the drawing of its
// size, pixel for pixel.
TEST(QorvelIcon, EveryImageIsTheDrawingOfItsSize) {
  const Bytes file = committedIcon();
  const std::vector<DirectoryEntry> directory = testing::directoryOf(file);
  ASSERT_EQ(directory.size(), std::size(StoredImages));
  for (std::size_t i = 0; i < directory.size(); ++i) {
    const int size = StoredImages[i].size;
    const IconPicture drawn = drawQorvelIcon(size);
    const Bytes image = testing::imageOf(file, directory[i]);
    const testing::DecodedPng png = StoredImages[i].png ? testing::decodePng(image) : testing::DecodedPng{};
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const bool opaque = drawn.opacityAt(x, y) != Transparent;
        Rgb colour;
        std::uint8_t opacity = 0;
        if (StoredImages[i].png) {
          const std::size_t at = static_cast<std::size_t>(y * size + x) * 4;
          colour = Rgb{png.rgba[at], png.rgba[at + 1], png.rgba[at + 2]};
          opacity = png.rgba[at + 3];
        } else {
          const auto pixel = testing::bmpPixelAt(image, x, y);
          colour = pixel.colour;
          opacity = pixel.transparent ? Transparent : Opaque;
        }
        if (opacity != drawn.opacityAt(x, y) || (opaque && colour != drawn.at(x, y))) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << size << "-pixel image: pixels unlike the drawing";
  }
}

bool holdsColour(const IconPicture& picture, Rgb colour, int fromY, int toY) {
  for (int y = fromY; y < toY; ++y) {
    for (int x = 0; x < picture.size(); ++x) {
      if (picture.opacityAt(x, y) == Opaque && picture.at(x, y) == colour) return true;
    }
  }
  return false;
}

// Every size shows the same icon: a rounded tile, the rain's bright heads
// and the figure's green glasses in the upper half, its dark body below.
TEST(QorvelIcon, EverySizeShowsTheTileTheRainAndTheFigure) {
  constexpr Rgb StreamHead{190, 255, 190};
  constexpr Rgb Lens{0, 230, 0};
  constexpr Rgb FigureBody{0, 0, 0};
  for (const int size : QorvelIconSizes) {
    const IconPicture picture = drawQorvelIcon(size);
    const int last = size - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      EXPECT_EQ(picture.opacityAt(x, y), Transparent) << size << ": corner " << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{size / 2, 0}, {0, size / 2}, {size / 2, size / 2}, {size / 2, last}}) {
      EXPECT_EQ(picture.opacityAt(x, y), Opaque) << size << ": " << x << "," << y;
    }
    EXPECT_TRUE(holdsColour(picture, StreamHead, 0, size)) << size << ": no stream's head";
    EXPECT_TRUE(holdsColour(picture, Lens, 0, size / 2)) << size << ": no glasses";
    EXPECT_EQ(picture.at(size / 2, size * 7 / 8), FigureBody) << size << ": no body";
  }
}

TEST(QorvelIcon, HasNoImageOfAnotherSize) {
  for (const int size : {0, 20, 64, 128}) {
    EXPECT_THROW(drawQorvelIcon(size), std::invalid_argument) << size;
  }
}

}  // namespace
}  // namespace qorvel::icon
