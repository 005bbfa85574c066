#pragma once
// A picture as plain colours, row by row from the top: the form in which the
// window's outline is worked out, whatever file the picture came from.

#include <cstdint>
#include <vector>

namespace qorvel {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb White{255, 255, 255};

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height, the top row first

  Rgb at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

}  // namespace qorvel
