#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tools/icon/ico_file.h"
#include "tools/icon/qorvel_icon.h"

namespace qorvel::icon {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t InfoHeaderAt = 22;
constexpr std::size_t PaletteAt = InfoHeaderAt + 40;
constexpr std::size_t XorAt = PaletteAt + 256 * 4;
constexpr std::size_t AndAt = XorAt + 32 * 32;
constexpr std::size_t FileSize = AndAt + 32 * 4;

std::uint32_t readLittleEndian(const Bytes& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i > 0; --i) value = value << 8 | bytes.at(at + i - 1);
  return value;
}

Bytes committedIcon() {
  std::ifstream in{QORVEL_ICON_FILE, std::ios::binary};
  return Bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

// Palette index and mask bit of a pixel counted from the top-left corner;
// both bitmaps are stored bottom row first.
std::uint8_t colourIndexAt(const Bytes& file, int x, int y) {
  return file.at(XorAt + static_cast<std::size_t>((31 - y) * 32 + x));
}
bool transparentAt(const Bytes& file, int x, int y) {
  const std::uint8_t maskByte = file.at(AndAt + static_cast<std::size_t>((31 - y) * 4 + x / 8));
  return (maskByte >> (7 - x % 8) & 1) != 0;
}
Rgb paletteEntry(const Bytes& file, std::uint8_t index) {
  const std::size_t at = PaletteAt + index * 4u;
  return Rgb{file.at(at + 2), file.at(at + 1), file.at(at)};
}

TEST(QorvelIcon, CommittedFileIsTheGeneratorsOutput) {
  const Bytes committed = committedIcon();
  ASSERT_FALSE(committed.empty()) << QORVEL_ICON_FILE << " is missing";
  EXPECT_TRUE(committed == encodeIco(drawQorvelIcon()))
      << "resources/qorvel.ico differs from the generator's picture: "
         "run make_icon resources/qorvel.ico and commit both";
}

TEST(QorvelIcon, CommittedFileIsOne32x32ImageOf256ColoursWithAMask) {
  const Bytes file = committedIcon();
  ASSERT_EQ(file.size(), FileSize);
  struct Field {
    const char* name;
    std::size_t at;
    std::size_t size;
    std::uint32_t value;
  };
  for (const Field& field : {
           Field{"ICONDIR reserved", 0, 2, 0},
           Field{"ICONDIR type (icon)", 2, 2, 1},
           Field{"ICONDIR image count", 4, 2, 1},
           Field{"entry width", 6, 1, 32},
           Field{"entry height", 7, 1, 32},
           Field{"entry colour count (0 = 256)", 8, 1, 0},
           Field{"entry reserved", 9, 1, 0},
           Field{"entry planes", 10, 2, 1},
           Field{"entry bits per pixel", 12, 2, 8},
           Field{"entry image bytes", 14, 4, FileSize - InfoHeaderAt},
           Field{"entry image offset", 18, 4, InfoHeaderAt},
           Field{"header size", InfoHeaderAt, 4, 40},
           Field{"header width", InfoHeaderAt + 4, 4, 32},
           Field{"header height (image and mask)", InfoHeaderAt + 8, 4, 64},
           Field{"header planes", InfoHeaderAt + 12, 2, 1},
           Field{"header bits per pixel", InfoHeaderAt + 14, 2, 8},
           Field{"header compression (BI_RGB)", InfoHeaderAt + 16, 4, 0},
           Field{"header image size", InfoHeaderAt + 20, 4, 32 * 32 + 32 * 4},
           Field{"header colours used (0 = 256)", InfoHeaderAt + 32, 4, 0},
       }) {
    EXPECT_EQ(readLittleEndian(file, field.at, field.size), field.value) << field.name;
  }
}

TEST(QorvelIcon, CornersAreTransparentAndTheMiddleIsNot) {
  const Bytes file = encodeIco(drawQorvelIcon());
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
    EXPECT_TRUE(transparentAt(file, x, y)) << x << "," << y;
  }
  EXPECT_FALSE(transparentAt(file, 16, 16));
  EXPECT_FALSE(transparentAt(file, 16, 0));
}

TEST(IcoFile, PlacesPixelsBottomRowFirstWithTheirColourAndMask) {
  constexpr Rgb Red{255, 0, 0};
  constexpr Rgb Blue{0, 0, 255};
  IconPicture picture;
  picture.at(0, 0) = Red;
  picture.opaqueAt(0, 0) = true;
  picture.at(31, 31) = Blue;
  picture.opaqueAt(31, 31) = true;
  picture.at(9, 0) = Blue;  // transparent: its colour must not reach the file

  const Bytes file = encodeIco(picture);
  ASSERT_EQ(file.size(), FileSize);
  EXPECT_EQ(paletteEntry(file, colourIndexAt(file, 0, 0)), Red);
  EXPECT_EQ(paletteEntry(file, colourIndexAt(file, 31, 31)), Blue);
  EXPECT_FALSE(transparentAt(file, 0, 0));
  EXPECT_FALSE(transparentAt(file, 31, 31));
  // Transparent pixels are palette entry 0, black, so the screen shows through.
  EXPECT_TRUE(transparentAt(file, 9, 0));
  EXPECT_EQ(colourIndexAt(file, 9, 0), 0);
  EXPECT_TRUE(transparentAt(file, 1, 0));
  EXPECT_EQ(paletteEntry(file, 0), Rgb{});
  EXPECT_EQ(readLittleEndian(file, PaletteAt + 3 * 4, 4), 0u) << "unused entries are black";
}

TEST(IcoFile, RefusesAPictureOfMoreThan256Colours) {
  IconPicture picture;
  for (int i = 0; i < 256; ++i) {
    picture.at(i % 32, i / 32) = Rgb{static_cast<std::uint8_t>(i), 1, 0};
    picture.opaqueAt(i % 32, i / 32) = true;
  }
  // Black (entry 0) plus 255 more colours fill the palette exactly.
  picture.at(0, 0) = Rgb{};
  EXPECT_NO_THROW(encodeIco(picture));
  picture.at(0, 0) = Rgb{9, 9, 9};
  EXPECT_THROW(encodeIco(picture), std::runtime_error);
}

}  // namespace
}  // namespace qorvel::icon
