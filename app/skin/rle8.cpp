#include "app/skin/rle8.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/skin/bitmap_error.h"

namespace qorvel {
namespace {

constexpr std::uint8_t Escape = 0;
constexpr std::uint8_t EndOfLine = 0;
constexpr std::uint8_t EndOfBitmap = 1;
constexpr std::uint8_t Delta = 2;
constexpr std::size_t LongestRun = 255;
// Absolute mode needs at least 3 bytes: escapes 0 to 2 mean something else.
constexpr std::size_t ShortestAbsolute = 3;

std::size_t equalRunAt(std::span<const std::uint8_t> row, std::size_t at) {
  std::size_t length = 1;
  while (at + length < row.size() && length < LongestRun && row[at + length] == row[at]) ++length;
  return length;
}

// Pixels from `at` up to the next pair of equal ones, which an encoded run
// stores more compactly.
std::size_t unequalStretchAt(std::span<const std::uint8_t> row, std::size_t at) {
  std::size_t length = 0;
  while (at + length < row.size() && length < LongestRun && equalRunAt(row, at + length) < 2) ++length;
  return length;
}

void encodeRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
  std::size_t at = 0;
  while (at < row.size()) {
    const std::size_t run = equalRunAt(row, at);
    if (run >= 2) {
      out.insert(out.end(), {static_cast<std::uint8_t>(run), row[at]});
      at += run;
      continue;
    }
    const std::size_t stretch = unequalStretchAt(row, at);
    if (stretch >= ShortestAbsolute) {
      out.insert(out.end(), {Escape, static_cast<std::uint8_t>(stretch)});
      out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(at),
                 row.begin() + static_cast<std::ptrdiff_t>(at + stretch));
      if (stretch % 2 != 0) out.push_back(0);  // absolute stretches keep the stream word-aligned
      at += stretch;
    } else {
      for (const std::size_t end = at + stretch; at < end; ++at) out.insert(out.end(), {1, row[at]});
    }
  }
  out.insert(out.end(), {Escape, EndOfLine});
}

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

std::vector<std::uint8_t> encodeRle8(std::span<const std::uint8_t> indices, int width, int height) {
  const auto rowLength = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> out;
  for (int y = height - 1; y >= 0; --y) {
    encodeRow(indices.subspan(static_cast<std::size_t>(y) * rowLength, rowLength), out);
  }
  out.insert(out.end(), {Escape, EndOfBitmap});
  return out;
}

std::vector<std::uint8_t> decodeRle8(std::span<const std::uint8_t> stream, int width, int height) {
  return Rle8Reader(stream, width, height).decode();
}

}  // namespace qorvel
