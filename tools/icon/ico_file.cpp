#include "tools/icon/ico_file.h"

#include <algorithm>
#include <stdexcept>

namespace qorvel::icon {
namespace {

constexpr std::size_t PaletteSize = 256;
constexpr std::uint32_t DirectorySize = 6 + 16;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t XorRowBytes = IconSize;   // one byte per pixel
constexpr std::uint32_t AndRowBytes = IconSize / 8;  // already a multiple of 4
constexpr std::uint32_t PixelBytes = (XorRowBytes + AndRowBytes) * IconSize;
constexpr std::uint32_t ImageBytes = InfoHeaderSize + PaletteSize * 4 + PixelBytes;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void u8(std::uint32_t value) { out_.push_back(static_cast<std::uint8_t>(value)); }
  void u16(std::uint32_t value) {
    u8(value & 0xFF);
    u8(value >> 8 & 0xFF);
  }
  void u32(std::uint32_t value) {
    u16(value & 0xFFFF);
    u16(value >> 16);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

class Palette {
 public:
  Palette() { colours_.push_back(Rgb{}); }

  std::uint8_t indexOf(Rgb colour) {
    const auto found = std::find(colours_.begin(), colours_.end(), colour);
    if (found != colours_.end()) return static_cast<std::uint8_t>(found - colours_.begin());
    if (colours_.size() == PaletteSize) {
      throw std::runtime_error("The icon needs more than 256 colours");
    }
    colours_.push_back(colour);
    return static_cast<std::uint8_t>(colours_.size() - 1);
  }

  // Unused entries stay black, so the palette always has all 256 entries.
  void write(LittleEndianWriter& out) const {
    for (std::size_t i = 0; i < PaletteSize; ++i) {
      const Rgb colour = i < colours_.size() ? colours_[i] : Rgb{};
      out.u8(colour.b);
      out.u8(colour.g);
      out.u8(colour.r);
      out.u8(0);
    }
  }

 private:
  std::vector<Rgb> colours_;
};

}  // namespace

std::vector<std::uint8_t> encodeIco(const IconPicture& picture) {
  Palette palette;
  std::vector<std::uint8_t> xorRows;  // bitmaps are stored bottom row first
  std::vector<std::uint8_t> andRows;
  for (int y = IconSize - 1; y >= 0; --y) {
    std::uint8_t maskByte = 0;
    for (int x = 0; x < IconSize; ++x) {
      const bool opaque = picture.opaqueAt(x, y);
      xorRows.push_back(opaque ? palette.indexOf(picture.at(x, y)) : 0);
      const int bit = 7 - x % 8;
      if (!opaque) maskByte = static_cast<std::uint8_t>(maskByte | 1 << bit);
      if (bit == 0) {
        andRows.push_back(maskByte);
        maskByte = 0;
      }
    }
  }

  std::vector<std::uint8_t> file;
  LittleEndianWriter out{file};
  // ICONDIR: reserved, type 1 (icon), one image.
  out.u16(0);
  out.u16(1);
  out.u16(1);
  // ICONDIRENTRY: 0 colours stands for 256.
  out.u8(IconSize);
  out.u8(IconSize);
  out.u8(0);
  out.u8(0);
  out.u16(1);
  out.u16(8);
  out.u32(ImageBytes);
  out.u32(DirectorySize);
  // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
  out.u32(InfoHeaderSize);
  out.u32(IconSize);
  out.u32(IconSize * 2);
  out.u16(1);
  out.u16(8);
  out.u32(0);  // BI_RGB
  out.u32(PixelBytes);
  out.u32(0);
  out.u32(0);
  out.u32(0);  // all 256 palette entries
  out.u32(0);
  palette.write(out);
  file.insert(file.end(), xorRows.begin(), xorRows.end());
  file.insert(file.end(), andRows.begin(), andRows.end());
  return file;
}

}  // namespace qorvel::icon
