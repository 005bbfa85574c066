#include "app/skin/rle8.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/skin/bitmap_error.h"

namespace qorvel {
namespace {

using namespace rle8_codes;

// Walks the stream with every read checked against its end.
class Rle8Reader {
 public:
  Rle8Reader(std::span<const std::uint8_t> stream, int width, int height)
      : stream_(stream),
        width_(static_cast<std::size_t>(width)),
        height_(static_cast<std::size_t>(height)),
        indices_(width_ * height_, 0) {}

  std::vector<std::uint8_t> decode() {
    for (;;) {
      const std::uint8_t count = next();
      const std::uint8_t value = next();
      if (count != Escape) {
        fill(count, value);
      } else if (value == EndOfLine) {
        x_ = 0;
        ++y_;
      } else if (value == EndOfBitmap) {
        return std::move(indices_);
      } else if (value == Delta) {
        x_ += next();
        y_ += next();
      } else {
        copyAbsolute(value);
      }
    }
  }

 private:
  std::uint8_t next() {
    if (at_ >= stream_.size()) throw BitmapError("The bitmap's compressed pixels are cut short");
    return stream_[at_++];
  }

  // Rows are counted from the bottom, as the stream stores them.
  std::size_t placeFor(std::size_t count) const {
    if (y_ >= height_ || x_ + count > width_) {
      throw BitmapError("The bitmap's compressed pixels run outside the picture");
    }
    return (height_ - 1 - static_cast<std::size_t>(y_)) * width_ + static_cast<std::size_t>(x_);
  }

  void fill(std::size_t count, std::uint8_t value) {
    const std::size_t place = placeFor(count);
    std::fill_n(indices_.begin() + static_cast<std::ptrdiff_t>(place), count, value);
    x_ += count;
  }

  void copyAbsolute(std::size_t count) {
    const std::size_t place = placeFor(count);
    for (std::size_t i = 0; i < count; ++i) indices_[place + i] = next();
    if (count % 2 != 0) next();
    x_ += count;
  }

  std::span<const std::uint8_t> stream_;
  std::size_t at_ = 0;
  std::size_t width_;
  std::size_t height_;
  // Deltas may carry the position past the picture; only writing there is
  // refused. Each step adds at most 255, so no stream can wrap 64 bits round.
  std::uint64_t x_ = 0;
  std::uint64_t y_ = 0;
  std::vector<std::uint8_t> indices_;
};

}  // namespace

std::vector<std::uint8_t> decodeRle8(std::span<const std::uint8_t> stream, int width, int height) {
  return Rle8Reader(stream, width, height).decode();
}

}  // namespace qorvel
