#pragma once
// The Windows icon file format: a directory of images of several sizes,
// from which Windows picks the one that fits each place it shows the icon.

#include <cstdint>
#include <vector>

#include "tools/icon/icon_picture.h"

namespace qorvel::icon {

// How an image is stored: the BMP forms every Windows reads, or the PNG form
// that only Windows Vista and later read, for the large sizes.
enum class EntryFormat { Bmp4Bit, Bmp8Bit, Png };

struct IconEntry {
  IconPicture picture;
  EntryFormat format;
};

// The whole .ico file, the images in the order given. Throws
// std::runtime_error when an image does not fit its format.
std::vector<std::uint8_t> encodeIco(const std::vector<IconEntry>& entries);

}  // namespace qorvel::icon
