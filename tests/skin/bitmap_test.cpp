#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/skin/bitmap.h"
#include "app/skin/rle8.h"
#include "tools/skin/bitmap_writer.h"
#include "tools/skin/rle8_writer.h"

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

std::uint32_t u32At(const Bytes& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
  return value;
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
  EXPECT_EQ(encodeBitmap(smallBitmap(), BitmapCompression::None), smallBitmapFile());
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
      {"RLE4-compressed", [](Bytes& f) { setU32(f, 30, 2); },
       "Only uncompressed or RLE8-compressed bitmaps are read"},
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
  EXPECT_THROW(encodeBitmap(bitmap, BitmapCompression::Rle8), BitmapError);
}

// RLE8: rows bottom-up as runs of equal pixels and absolute stretches.

PalettedBitmap pictureOf(int width, int height, std::vector<std::uint8_t> indices) {
  std::vector<Rgb> palette(256);
  for (std::size_t entry = 0; entry < palette.size(); ++entry) {
    const auto level = static_cast<std::uint8_t>(entry);
    palette[entry] = Rgb{level, static_cast<std::uint8_t>(255 - level), level};
  }
  palette[255] = White;
  return PalettedBitmap{width, height, palette, std::move(indices)};
}

std::vector<std::uint8_t> repeated(std::size_t count, std::uint8_t index) {
  return std::vector<std::uint8_t>(count, index);
}

std::vector<std::uint8_t> counting(std::size_t count, std::uint8_t first) {
  std::vector<std::uint8_t> indices;
  for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<std::uint8_t>(first + i % 200));
  return indices;
}

std::vector<std::uint8_t> joined(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(Rle8, EncodesRunsAbsoluteStretchesAndRowEnds) {
  struct Case {
    const char* what;
    int width;
    int height;
    std::vector<std::uint8_t> indices;
    Bytes stream;
  };
  const Case cases[] = {
      {"a run longer than 255", 600, 1, repeated(600, 5),
       {255, 5, 255, 5, 90, 5, 0, 0, 0, 1}},
      {"an odd stretch, padded", 3, 1, {1, 2, 3}, {0, 3, 1, 2, 3, 0, 0, 0, 0, 1}},
      {"an even stretch", 4, 1, {1, 2, 3, 4}, {0, 4, 1, 2, 3, 4, 0, 0, 0, 1}},
      {"a single and a pair too short for a stretch", 3, 1, {1, 2, 2}, {1, 1, 2, 2, 0, 0, 0, 1}},
      {"two unequal pixels", 2, 1, {1, 2}, {1, 1, 1, 2, 0, 0, 0, 1}},
      {"a stretch ends where a run begins", 6, 1, {1, 2, 3, 4, 4, 4},
       {0, 3, 1, 2, 3, 0, 3, 4, 0, 0, 0, 1}},
      {"rows bottom-up", 1, 2, {1, 2}, {1, 2, 0, 0, 1, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encodeRle8(c.indices, c.width, c.height), c.stream) << c.what;
  }
}

TEST(Rle8, PicturesSurviveTheWriterAndTheReader) {
  struct Case {
    const char* what;
    PalettedBitmap picture;
  };
  const Case cases[] = {
      {"runs over 255 in a row", pictureOf(700, 2, joined({repeated(300, 7), repeated(400, 8),
                                                           repeated(256, 9), repeated(444, 0)}))},
      {"a stretch over 255 pixels", pictureOf(301, 1, counting(301, 1))},
      {"odd and even stretches between runs",
       pictureOf(16, 1, {1, 2, 3, 9, 9, 4, 5, 6, 7, 8, 8, 1, 2, 1, 2, 1})},
      {"rows of one pixel", pictureOf(1, 5, {4, 4, 255, 0, 254})},
      {"singles and pairs", pictureOf(7, 2, {1, 2, 2, 3, 3, 3, 4, 5, 6, 6, 7, 7, 7, 7})},
      {"the white outside",
       pictureOf(6, 4, joined({repeated(6, 255), {255, 3, 4, 4, 5, 255}, {255, 6, 255, 255, 7, 255},
                               repeated(6, 255)}))},
  };
  for (const Case& c : cases) {
    const Bytes file = encodeBitmap(c.picture, BitmapCompression::Rle8);
    const std::uint32_t pixelOffset = u32At(file, 10);
    EXPECT_EQ(u32At(file, 2), file.size()) << c.what;
    EXPECT_EQ(u32At(file, 30), 1u) << c.what << ": BI_RLE8";
    EXPECT_EQ(u32At(file, 34), file.size() - pixelOffset) << c.what << ": the compressed size";
    const PalettedBitmap back = readBitmap(file);
    EXPECT_EQ(back.width, c.picture.width) << c.what;
    EXPECT_EQ(back.height, c.picture.height) << c.what;
    EXPECT_EQ(back.palette, c.picture.palette) << c.what;
    EXPECT_EQ(back.indices, c.picture.indices) << c.what;
  }
}

TEST(Rle8, DecodesHandMadeStreams) {
  struct Case {
    const char* what;
    int width;
    int height;
    Bytes stream;
    std::vector<std::uint8_t> indices;  // top row first
  };
  const Case cases[] = {
      {"a delta skips to the row above", 3, 2, {1, 5, 0, 2, 1, 1, 1, 7, 0, 1}, {0, 0, 7, 5, 0, 0}},
      {"an early end of line", 3, 2, {1, 4, 0, 0, 2, 6, 0, 0, 0, 1}, {6, 6, 0, 4, 0, 0}},
      {"an early end of bitmap", 3, 2, {3, 9, 0, 1}, {0, 0, 0, 9, 9, 9}},
      {"an absolute stretch and its padding", 3, 1, {0, 3, 1, 2, 3, 0, 0, 0, 0, 1}, {1, 2, 3}},
      {"no end of line before the end of bitmap", 2, 1, {2, 3, 0, 1}, {3, 3}},
      {"bytes after the end of bitmap", 1, 1, {1, 8, 0, 1, 1, 9}, {8}},
      {"a delta past the picture, then the end", 2, 1, {0, 2, 9, 9, 0, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(decodeRle8(c.stream, c.width, c.height), c.indices) << c.what;
    } catch (const BitmapError& error) {
      ADD_FAILURE() << c.what << ": " << error.what();
    }
  }
}

TEST(Rle8, RefusesStreamsThatWriteOutsideOrEndEarly) {
  const std::string outside = "The bitmap's compressed pixels run outside the picture";
  const std::string cutShort = "The bitmap's compressed pixels are cut short";
  struct Case {
    const char* what;
    Bytes stream;
    std::string message;
  };
  // A 3 x 2 picture.
  const Case cases[] = {
      {"a run past the row's end", {4, 1, 0, 1}, outside},
      {"a run past the row's end after others", {1, 1, 3, 1, 0, 1}, outside},
      {"an absolute stretch past the row's end", {0, 4, 1, 2, 3, 4, 0, 1}, outside},
      {"a row above the top", {0, 0, 0, 0, 1, 1, 0, 1}, outside},
      {"a delta above the top", {0, 2, 0, 2, 1, 1, 0, 1}, outside},
      {"a delta past the right edge", {0, 2, 3, 0, 1, 1, 0, 1}, outside},
      {"nothing at all", {}, cutShort},
      {"no end of bitmap", {2, 1, 0, 0, 2, 1, 0, 0}, cutShort},
      {"a lone byte", {2, 1, 0}, cutShort},
      {"an absolute stretch cut short", {0, 3, 1, 2}, cutShort},
      {"an absolute stretch without its padding", {0, 3, 1, 2, 3}, cutShort},
      {"a delta cut short", {0, 2, 1}, cutShort},
  };
  for (const Case& c : cases) {
    try {
      decodeRle8(c.stream, 3, 2);
      ADD_FAILURE() << c.what << ": decoded without complaint";
    } catch (const BitmapError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
  }
}

TEST(Rle8, RefusesFilesItCannotReadSafely) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    const char* message;
  };
  // smallBitmap() compressed: 62 bytes of headers and palette, then
  // 00 03 01 00 01 00  00 00 (bottom row), 02 00  01 01  00 00 (top row), 00 01.
  const Case cases[] = {
      {"a compressed size past the file's end", [](Bytes& f) { setU32(f, 34, 17); },
       "The bitmap's pixels are cut short"},
      {"a compressed size that leaves out the end of bitmap", [](Bytes& f) { setU32(f, 34, 14); },
       "The bitmap's compressed pixels are cut short"},
      {"a compressed size of 0", [](Bytes& f) { setU32(f, 34, 0); },
       "The bitmap's compressed pixels are cut short"},
      {"a picture far larger than its stream could be meant for",
       [](Bytes& f) {
         setU32(f, 18, 0x10000);
         setU32(f, 22, 0x10000);
       },
       "The bitmap is too large to be read"},
      {"a colour beyond the palette", [](Bytes& f) { f[64] = 2; },
       "A pixel of the bitmap names a colour beyond its palette"},
  };
  const Bytes compressed = encodeBitmap(smallBitmap(), BitmapCompression::Rle8);
  ASSERT_EQ(compressed.size(), 78u);
  for (const Case& c : cases) {
    Bytes file = compressed;
    c.spoil(file);
    try {
      readBitmap(file);
      ADD_FAILURE() << c.what << ": read without complaint";
    } catch (const BitmapError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
  }
}

// Under the sanitizers, any read out of bounds would stop this test: every
// cut of a compressed file and many random streams are refused or decoded,
// never read past their end.
TEST(Rle8, NeverReadsPastTheEndOfAnyInput) {
  const Bytes file = encodeBitmap(pictureOf(9, 3, joined({counting(9, 1), repeated(9, 4),
                                                          {1, 1, 2, 3, 3, 3, 4, 5, 6}})),
                                  BitmapCompression::Rle8);
  for (std::size_t length = 0; length < file.size(); ++length) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(readBitmap(cut), BitmapError) << "cut to " << length << " bytes";
  }
  std::mt19937 random(6);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> smallByte(0, 4);
  for (int round = 0; round < 2000; ++round) {
    Bytes stream(static_cast<std::size_t>(round % 40));
    // Small values make the escapes common, so every branch is reached.
    for (std::uint8_t& b : stream) {
      b = static_cast<std::uint8_t>(round % 2 == 0 ? byte(random) : smallByte(random));
    }
    try {
      EXPECT_EQ(decodeRle8(stream, 5, 3).size(), 15u);
    } catch (const BitmapError&) {
    }
  }
}

}  // namespace
}  // namespace qorvel
