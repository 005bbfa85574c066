#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/tools/png_reading.h"
#include "tools/icon/png_entry.h"

namespace qorvel::icon {
namespace {

using testing::decodePng;

// The RGBA bytes a PNG of the picture must hold: a pixel that shows
// nothing is stored as zeros, whatever colour the picture left in it.
std::vector<std::uint8_t> expectedRgba(const IconPicture& picture) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < picture.size(); ++y) {
    for (int x = 0; x < picture.size(); ++x) {
      const std::uint8_t opacity = picture.opacityAt(x, y);
      const Rgb colour = opacity == Transparent ? Rgb{} : picture.at(x, y);
      rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, opacity});
    }
  }
  return rgba;
}

// Every pixel different, opacity included, so that each filter has rows
// to get wrong.
IconPicture varied(int size) {
  IconPicture picture{size};
  std::uint32_t state = 12345;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      state = state * 1103515245 + 12345;
      picture.at(x, y) = Rgb{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(state >> 16),
                             static_cast<std::uint8_t>(y * 5)};
      picture.opacityAt(x, y) = static_cast<std::uint8_t>(state >> 24);
    }
  }
  return picture;
}

IconPicture flat(int size) {
  IconPicture picture{size};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      picture.at(x, y) = Rgb{10, 200, 30};
      picture.opacityAt(x, y) = x < size / 2 ? Opaque : Transparent;
    }
  }
  return picture;
}

TEST(PngEntry, IsAnRgbaPngOfThePicture) {
  struct Case {
    const char* name;
    IconPicture picture;
  };
  const Case cases[] = {
      {"a picture of varied pixels", varied(40)},
      {"a flat picture, half of it transparent", flat(64)},
  };
  for (const Case& c : cases) {
    testing::DecodedPng png;
    ASSERT_NO_THROW(png = decodePng(encodePngEntry(c.picture))) << c.name;
    const auto size = static_cast<std::uint32_t>(c.picture.size());
    EXPECT_EQ(png.width, size) << c.name;
    EXPECT_EQ(png.height, size) << c.name;
    EXPECT_EQ(png.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"})) << c.name;
    EXPECT_TRUE(png.rgba == expectedRgba(c.picture)) << c.name << ": the pixels differ";
  }
}

}  // namespace
}  // namespace qorvel::icon
