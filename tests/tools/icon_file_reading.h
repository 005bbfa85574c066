#pragma once
// Reads icon files back for the tests: the directory, and the pixels of a
// BMP image, written from the format's description rather than from the
// writer's code, so that a fault in one does not hide in the other.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/icon/icon_picture.h"

namespace qorvel::icon::testing {

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t littleEndianAt(const Bytes& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i > 0; --i) value = value << 8 | bytes.at(at + i - 1);
  return value;
}

struct DirectoryEntry {
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t colourCount;
  std::uint32_t reserved;
  std::uint32_t planes;
  std::uint32_t bitsPerPixel;
  std::uint32_t bytes;
  std::uint32_t offset;
};

inline std::vector<DirectoryEntry> directoryOf(const Bytes& file) {
  std::vector<DirectoryEntry> entries;
  const std::uint32_t count = littleEndianAt(file, 4, 2);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * i;
    entries.push_back({file.at(at), file.at(at + 1), file.at(at + 2), file.at(at + 3), littleEndianAt(file, at + 4, 2),
                       littleEndianAt(file, at + 6, 2), littleEndianAt(file, at + 8, 4),
                       littleEndianAt(file, at + 12, 4)});
  }
  return entries;
}

inline Bytes imageOf(const Bytes& file, const DirectoryEntry& entry) {
  if (entry.offset + static_cast<std::size_t>(entry.bytes) > file.size()) {
    throw std::runtime_error("an image ends after the file");
  }
  return Bytes(file.begin() + entry.offset, file.begin() + entry.offset + entry.bytes);
}

inline bool startsAsPng(const Bytes& image) {
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return image.size() >= 8 && Bytes(image.begin(), image.begin() + 8) == signature;
}

// A BMP image's fields, read from its BITMAPINFOHEADER.
struct BmpLayout {
  std::uint32_t headerSize;
  int width;
  int heightWithMask;
  std::uint32_t planes;
  int bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t imageSize;
  std::uint32_t coloursUsed;
  std::size_t paletteAt;
  std::size_t colourRowsAt;
  std::size_t colourRowBytes;
  std::size_t maskRowsAt;
  std::size_t maskRowBytes;
  std::size_t end;
};

inline BmpLayout bmpLayoutOf(const Bytes& image) {
  BmpLayout layout{};
  layout.headerSize = littleEndianAt(image, 0, 4);
  layout.width = static_cast<int>(littleEndianAt(image, 4, 4));
  layout.heightWithMask = static_cast<int>(littleEndianAt(image, 8, 4));
  layout.planes = littleEndianAt(image, 12, 2);
  layout.bitsPerPixel = static_cast<int>(littleEndianAt(image, 14, 2));
  layout.compression = littleEndianAt(image, 16, 4);
  layout.imageSize = littleEndianAt(image, 20, 4);
  layout.coloursUsed = littleEndianAt(image, 32, 4);
  const std::size_t paletteEntries =
      layout.coloursUsed != 0 ? layout.coloursUsed : std::size_t{1} << layout.bitsPerPixel;
  const auto width = static_cast<std::size_t>(layout.width);
  const auto height = static_cast<std::size_t>(layout.heightWithMask / 2);
  layout.paletteAt = layout.headerSize;
  layout.colourRowsAt = layout.paletteAt + 4 * paletteEntries;
  layout.colourRowBytes = (width * static_cast<std::size_t>(layout.bitsPerPixel) + 31) / 32 * 4;
  layout.maskRowsAt = layout.colourRowsAt + layout.colourRowBytes * height;
  layout.maskRowBytes = (width + 31) / 32 * 4;
  layout.end = layout.maskRowsAt + layout.maskRowBytes * height;
  return layout;
}

struct BmpPixel {
  std::uint32_t paletteIndex;
  Rgb colour;
  bool transparent;
};

// A pixel counted from the top-left corner; both bitmaps are stored bottom
// row first, the leftmost pixel in a byte's highest bits.
inline BmpPixel bmpPixelAt(const Bytes& image, int x, int y) {
  const BmpLayout layout = bmpLayoutOf(image);
  const auto row = static_cast<std::size_t>(layout.heightWithMask / 2 - 1 - y);
  const auto bits = static_cast<std::size_t>(layout.bitsPerPixel);
  const std::size_t bit = static_cast<std::size_t>(x) * bits;
  const std::uint8_t colourByte = image.at(layout.colourRowsAt + row * layout.colourRowBytes + bit / 8);
  const std::uint32_t index = colourByte >> (8 - bits - bit % 8) & ((1u << bits) - 1);
  const std::size_t entry = layout.paletteAt + 4 * index;
  const std::uint8_t maskByte =
      image.at(layout.maskRowsAt + row * layout.maskRowBytes + static_cast<std::size_t>(x) / 8);
  return BmpPixel{index, Rgb{image.at(entry + 2), image.at(entry + 1), image.at(entry)},
                  (maskByte >> (7 - x % 8) & 1) != 0};
}

}  // namespace qorvel::icon::testing
