#pragma once
// The Windows icon file format for one 32 x 32 image with a 256-colour
// palette and a 1-bit transparency mask, the kind the program carries.

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace qorvel::icon {

inline constexpr int IconSize = 32;

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  auto operator<=>(const Rgb&) const = default;
};

// A picture as drawn: rows from the top, each pixel a colour and whether it
// is part of the icon (opaque) or lets the desktop show through.
struct IconPicture {
  std::array<Rgb, IconSize * IconSize> colour{};
  std::array<bool, IconSize * IconSize> opaque{};

  Rgb& at(int x, int y) { return colour[index(x, y)]; }
  Rgb at(int x, int y) const { return colour[index(x, y)]; }
  bool& opaqueAt(int x, int y) { return opaque[index(x, y)]; }
  bool opaqueAt(int x, int y) const { return opaque[index(x, y)]; }

  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * IconSize + x); }
};

// The whole .ico file. Palette entry 0 is black, the colour of every
// transparent pixel, so that the screen shows through the mask unchanged;
// the picture's colours follow in order of first use. Throws
// std::runtime_error when the picture needs more than 256 colours.
std::vector<std::uint8_t> encodeIco(const IconPicture& picture);

}  // namespace qorvel::icon
