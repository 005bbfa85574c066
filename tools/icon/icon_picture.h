#pragma once
// A square icon picture as drawn, before any file format: rows from the top,
// each pixel a colour and how much of it covers the desktop.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qorvel::icon {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  auto operator<=>(const Rgb&) const = default;
};

// Opacity 0 lets the desktop show through, 255 covers it; what lies between
// only the PNG entry can keep.
inline constexpr std::uint8_t Transparent = 0;
inline constexpr std::uint8_t Opaque = 255;

class IconPicture {
 public:
  explicit IconPicture(int size)
      : size_(size),
        colour_(static_cast<std::size_t>(size * size)),
        opacity_(static_cast<std::size_t>(size * size), Transparent) {}

  int size() const { return size_; }
  Rgb& at(int x, int y) { return colour_[index(x, y)]; }
  Rgb at(int x, int y) const { return colour_[index(x, y)]; }
  std::uint8_t& opacityAt(int x, int y) { return opacity_[index(x, y)]; }
  std::uint8_t opacityAt(int x, int y) const { return opacity_[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * size_ + x); }

  int size_;
  std::vector<Rgb> colour_;
  std::vector<std::uint8_t> opacity_;
};

}  // namespace qorvel::icon
