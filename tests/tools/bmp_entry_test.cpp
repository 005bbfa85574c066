#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tests/tools/icon_file_reading.h"
#include "tools/icon/bmp_entry.h"

namespace qorvel::icon {
namespace {

using testing::bmpLayoutOf;
using testing::bmpPixelAt;
using testing::Bytes;

struct BmpCase {
  int bitsPerPixel;
  int size;
};
// Sizes whose rows need padding to whole 32-bit words (20 pixels: 10 bytes
// of 4-bit colour, 3 bytes of mask) and sizes whose rows do not.
constexpr BmpCase BmpCases[] = {{4, 16}, {4, 20}, {4, 48}, {8, 20}, {8, 32}, {8, 48}};

TEST(BmpEntry, PlacesPixelsBottomRowFirstWithTheirColourAndMask) {
  constexpr Rgb Red{255, 0, 0};
  constexpr Rgb Blue{0, 0, 255};
  constexpr Rgb Green{0, 200, 0};
  for (const auto [bits, size] : BmpCases) {
    const std::string name = std::to_string(bits) + " bits, " + std::to_string(size) + " pixels";
    const int last = size - 1;
    IconPicture picture{size};
    for (const auto& [x, y, colour] : {std::tuple{0, 0, Red}, {last, last, Blue}, {last, 0, Green}, {1, last, Red}}) {
      picture.at(x, y) = colour;
      picture.opacityAt(x, y) = Opaque;
    }
    picture.at(9, 0) = Blue;  // transparent: its colour must not reach the file

    const Bytes entry = encodeBmpEntry(picture, bits);
    const auto layout = bmpLayoutOf(entry);
    EXPECT_EQ(layout.headerSize, 40u) << name;
    EXPECT_EQ(layout.width, size) << name;
    EXPECT_EQ(layout.heightWithMask, 2 * size) << name;
    EXPECT_EQ(layout.planes, 1u) << name;
    EXPECT_EQ(layout.bitsPerPixel, bits) << name;
    EXPECT_EQ(layout.compression, 0u) << name;
    EXPECT_EQ(layout.coloursUsed, 0u) << name;
    EXPECT_EQ(layout.imageSize, layout.end - layout.colourRowsAt) << name;
    EXPECT_EQ(entry.size(), layout.end) << name;

    EXPECT_EQ(bmpPixelAt(entry, 0, 0).colour, Red) << name;
    EXPECT_EQ(bmpPixelAt(entry, last, last).colour, Blue) << name;
    EXPECT_EQ(bmpPixelAt(entry, last, 0).colour, Green) << name;
    EXPECT_EQ(bmpPixelAt(entry, 1, last).colour, Red) << name;
    EXPECT_EQ(bmpPixelAt(entry, 0, 0).paletteIndex, bmpPixelAt(entry, 1, last).paletteIndex) << name;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, last}, {last, 0}, {1, last}}) {
      EXPECT_FALSE(bmpPixelAt(entry, x, y).transparent) << name << " at " << x << "," << y;
    }
    // Transparent pixels are palette entry 0, black, so the screen shows
    // through; unused entries are black too.
    for (const auto& [x, y] : {std::pair{9, 0}, {1, 0}, {0, last}, {last, 1}}) {
      EXPECT_TRUE(bmpPixelAt(entry, x, y).transparent) << name << " at " << x << "," << y;
      EXPECT_EQ(bmpPixelAt(entry, x, y).paletteIndex, 0u) << name << " at " << x << "," << y;
    }
    EXPECT_EQ(bmpPixelAt(entry, 9, 0).colour, Rgb{}) << name;
    EXPECT_EQ(testing::littleEndianAt(entry, layout.colourRowsAt - 4, 4), 0u) << name << ": the last palette entry";
  }
}

TEST(BmpEntry, RefusesAPictureOfMoreColoursThanItsDepthHolds) {
  for (const int bits : {4, 8}) {
    const int capacity = 1 << bits;
    IconPicture picture{16};
    // Black (entry 0) and capacity - 1 more colours fill the palette exactly.
    for (int i = 0; i < capacity - 1; ++i) {
      picture.at(i % 16, i / 16) = Rgb{static_cast<std::uint8_t>(i + 1), 1, 0};
      picture.opacityAt(i % 16, i / 16) = Opaque;
    }
    picture.opacityAt(15, 15) = Opaque;
    EXPECT_NO_THROW(encodeBmpEntry(picture, bits)) << bits << " bits";
    picture.at(15, 15) = Rgb{9, 9, 9};
    try {
      encodeBmpEntry(picture, bits);
      ADD_FAILURE() << bits << " bits: a colour too many was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string{error.what()},
                "The 16 x 16 icon image needs more than " + std::to_string(capacity) + " colours");
    }
  }
}

TEST(BmpEntry, RefusesAPixelThatIsNeitherOpaqueNorTransparent) {
  for (const std::uint8_t opacity : {std::uint8_t{1}, std::uint8_t{128}, std::uint8_t{254}}) {
    IconPicture picture{24};
    picture.opacityAt(3, 5) = opacity;
    try {
      encodeBmpEntry(picture, 4);
      ADD_FAILURE() << "opacity " << int{opacity} << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string{error.what()}, "The 24 x 24 icon image has a pixel that is neither opaque nor transparent");
    }
  }
}

}  // namespace
}  // namespace qorvel::icon
