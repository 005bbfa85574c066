#pragma once
// Reads a PNG file back for the tests with zlib, a decoder of its own, so
// that the icon's compressor is judged by another implementation.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace qorvel::icon::testing {

struct DecodedPng {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bitDepth = 0;
  std::uint32_t colourType = 0;
  std::uint32_t interlace = 0;
  std::vector<std::string> chunkTypes;
  std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
};

inline std::uint32_t bigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) << 24 | static_cast<std::uint32_t>(bytes.at(at + 1)) << 16 |
         static_cast<std::uint32_t>(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

inline int paethPredictor(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Only 8-bit RGBA without interlacing, the form the icon's PNG takes; throws
// std::runtime_error on anything else or on a damaged file.
inline DecodedPng decodePng(const std::vector<std::uint8_t>& file) {
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) {
    throw std::runtime_error("no PNG signature");
  }
  DecodedPng png;
  std::vector<std::uint8_t> compressed;
  std::size_t at = 8;
  while (at < file.size()) {
    const std::uint32_t length = bigEndianAt(file, at);
    if (at + 12 + length > file.size()) throw std::runtime_error("a chunk ends after the file");
    const std::uint8_t* typeAndData = file.data() + at + 4;
    const std::string type(typeAndData, typeAndData + 4);
    const auto crc = static_cast<std::uint32_t>(crc32(0, typeAndData, length + 4));
    if (crc != bigEndianAt(file, at + 8 + length)) throw std::runtime_error("the " + type + " chunk's CRC is wrong");
    png.chunkTypes.push_back(type);
    const std::uint8_t* data = typeAndData + 4;
    if (type == "IHDR") {
      const std::vector<std::uint8_t> header(data, data + length);
      png.width = bigEndianAt(header, 0);
      png.height = bigEndianAt(header, 4);
      png.bitDepth = header.at(8);
      png.colourType = header.at(9);
      png.interlace = header.at(12);
    } else if (type == "IDAT") {
      compressed.insert(compressed.end(), data, data + length);
    }
    at += 12 + length;
  }
  if (png.bitDepth != 8 || png.colourType != 6 || png.interlace != 0) {
    throw std::runtime_error("not 8-bit RGBA without interlacing");
  }
  const std::size_t rowBytes = png.width * 4;
  std::vector<std::uint8_t> filtered(png.height * (rowBytes + 1));
  uLongf size = static_cast<uLongf>(filtered.size());
  if (uncompress(filtered.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      size != filtered.size()) {
    throw std::runtime_error("the image data does not inflate to the image's size");
  }
  png.rgba.resize(png.height * rowBytes);
  for (std::size_t y = 0; y < png.height; ++y) {
    const std::uint8_t type = filtered[y * (rowBytes + 1)];
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int left = i >= 4 ? png.rgba[y * rowBytes + i - 4] : 0;
      const int up = y > 0 ? png.rgba[(y - 1) * rowBytes + i] : 0;
      const int upLeft = y > 0 && i >= 4 ? png.rgba[(y - 1) * rowBytes + i - 4] : 0;
      int predicted = 0;
      switch (type) {
        case 0: break;
        case 1: predicted = left; break;
        case 2: predicted = up; break;
        case 3: predicted = (left + up) / 2; break;
        case 4: predicted = paethPredictor(left, up, upLeft); break;
        default: throw std::runtime_error("row " + std::to_string(y) + " has filter type " + std::to_string(type));
      }
      png.rgba[y * rowBytes + i] = static_cast<std::uint8_t>(filtered[y * (rowBytes + 1) + 1 + i] + predicted);
    }
  }
  return png;
}

}  // namespace qorvel::icon::testing
