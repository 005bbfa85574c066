#include "tools/icon/ico_file.h"

#include "tools/icon/bmp_entry.h"
#include "tools/icon/little_endian.h"
#include "tools/icon/png_entry.h"

namespace qorvel::icon {
namespace {

constexpr std::uint32_t DirectoryHeaderSize = 6;
constexpr std::uint32_t DirectoryEntrySize = 16;

std::vector<std::uint8_t> encodedImage(const IconEntry& entry) {
  switch (entry.format) {
    case EntryFormat::Bmp4Bit: return encodeBmpEntry(entry.picture, 4);
    case EntryFormat::Bmp8Bit: return encodeBmpEntry(entry.picture, 8);
    case EntryFormat::Png: return encodePngEntry(entry.picture);
  }
  return {};
}

std::uint32_t bitsPerPixel(EntryFormat format) {
  switch (format) {
    case EntryFormat::Bmp4Bit: return 4;
    case EntryFormat::Bmp8Bit: return 8;
    case EntryFormat::Png: return 32;
  }
  return 0;
}

}  // namespace

std::vector<std::uint8_t> encodeIco(const std::vector<IconEntry>& entries) {
  std::vector<std::vector<std::uint8_t>> images;
  for (const IconEntry& entry : entries) images.push_back(encodedImage(entry));

  std::vector<std::uint8_t> file;
  LittleEndianWriter out{file};
  // ICONDIR: reserved, type 1 (icon), the number of images.
  out.u16(0);
  out.u16(1);
  out.u16(static_cast<std::uint32_t>(entries.size()));
  auto offset = static_cast<std::uint32_t>(DirectoryHeaderSize + DirectoryEntrySize * entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const IconEntry& entry = entries[i];
    // ICONDIRENTRY: a side of 256 is written 0, and so is a colour count of
    // 256 or more; only the 16-colour form counts its colours.
    const auto side = static_cast<std::uint32_t>(entry.picture.size() % 256);
    out.u8(side);
    out.u8(side);
    out.u8(entry.format == EntryFormat::Bmp4Bit ? 16 : 0);
    out.u8(0);
    out.u16(1);
    out.u16(bitsPerPixel(entry.format));
    out.u32(static_cast<std::uint32_t>(images[i].size()));
    out.u32(offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

}  // namespace qorvel::icon
