#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/skin/bitmap.h"

namespace qorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

void appendU32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendU16(Bytes& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void setU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 3 x 2 picture written out field by field: two palette entries, rows
// stored bottom-up and each padded from 3 to 4 bytes.
//   top row:    0 0 1
//   bottom row: 1 0 1
Bytes smallBitmapFile() {
  Bytes file{'B', 'M'};
  appendU32(file, 70);  // file size
  appendU32(file, 0);
  appendU32(file, 62);  // where the pixels start
  appendU32(file, 40);
  appendU32(file, 3);
  appendU32(file, 2);
  appendU16(file, 1);
  appendU16(file, 8);
  appendU32(file, 0);
  appendU32(file, 8);  // pixel bytes
  appendU32(file, 2835);
  appendU32(file, 2835);
  appendU32(file, 2);  // palette entries
  appendU32(file, 0);
  file.insert(file.end(), {30, 20, 10, 0, 255, 255, 255, 0});  // blue, green, red, unused
  file.insert(file.end(), {1, 0, 1, 0, 0, 0, 1, 0});
  return file;
}

PalettedBitmap smallBitmap() {
  return PalettedBitmap{3, 2, {Rgb{10, 20, 30}, White}, {0, 0, 1, 1, 0, 1}};
}

TEST(Bitmap, ReadsPaletteAndBottomUpPaddedRows) {
  const PalettedBitmap bitmap = readBitmap(smallBitmapFile());
  const PalettedBitmap expected = smallBitmap();
  EXPECT_EQ(bitmap.width, expected.width);
  EXPECT_EQ(bitmap.height, expected.height);
  EXPECT_EQ(bitmap.palette, expected.palette);
  EXPECT_EQ(bitmap.indices, expected.indices);
}

TEST(Bitmap, IsWrittenInTheSameLayout) {
  EXPECT_EQ(encodeBitmap(smallBitmap()), smallBitmapFile());
}

TEST(Bitmap, ColoursComeFromThePalette) {
  const RgbPicture picture = coloursOf(smallBitmap());
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.at(0, 0), (Rgb{10, 20, 30}));
  EXPECT_EQ(picture.at(2, 0), White);
  EXPECT_EQ(picture.at(0, 1), White);
  EXPECT_EQ(picture.at(1, 1), (Rgb{10, 20, 30}));
}

TEST(Bitmap, RefusesFilesItCannotReadSafely) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"cut inside the headers", [](Bytes& f) { f.resize(53); },
       "The file is too short to be a bitmap"},
      {"another format", [](Bytes& f) { f[1] = 'A'; }, "The file is not a Windows bitmap"},
      {"an older, shorter header", [](Bytes& f) { setU32(f, 14, 12); },
       "The bitmap's header is of an unknown kind"},
      {"24 bits per pixel", [](Bytes& f) { f[28] = 24; },
       "Only bitmaps of 8 bits per pixel are read"},
      {"run-length compressed", [](Bytes& f) { setU32(f, 30, 1); },
       "Compressed bitmaps are not read"},
      {"top-down", [](Bytes& f) { setU32(f, 22, static_cast<std::uint32_t>(-2)); },
       "Only bottom-up bitmaps with at least one pixel are read"},
      {"no width", [](Bytes& f) { setU32(f, 18, 0); },
       "Only bottom-up bitmaps with at least one pixel are read"},
      {"more than 256 colours", [](Bytes& f) { setU32(f, 46, 257); },
       "The bitmap's palette has more than 256 colours"},
      {"a header that claims the whole address space", [](Bytes& f) { setU32(f, 14, 0xFFFFFFF0u); },
       "The bitmap's palette is cut short"},
      {"palette past the end", [](Bytes& f) { setU32(f, 46, 0); },
       "The bitmap's palette is cut short"},
      {"last row cut short", [](Bytes& f) { f.pop_back(); }, "The bitmap's pixels are cut short"},
      {"pixels said to start past the end", [](Bytes& f) { setU32(f, 10, 0xFFFFFFFFu); },
       "The bitmap's pixels are cut short"},
      {"a height that would wrap the size round", [](Bytes& f) { setU32(f, 22, 0x7FFFFFFFu); },
       "The bitmap's pixels are cut short"},
      {"a pixel beyond the palette", [](Bytes& f) { f[63] = 2; },
       "A pixel of the bitmap names a colour beyond its palette"},
  };
  for (const Case& c : cases) {
    Bytes file = smallBitmapFile();
    c.spoil(file);
    try {
      readBitmap(file);
      ADD_FAILURE() << c.what << ": read without complaint";
    } catch (const BitmapError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
  }
}

TEST(Bitmap, IsNotWrittenWithPixelsBeyondItsPalette) {
  PalettedBitmap bitmap = smallBitmap();
  bitmap.indices[4] = 2;
  EXPECT_THROW(encodeBitmap(bitmap), BitmapError);
}

}  // namespace
}  // namespace qorvel
