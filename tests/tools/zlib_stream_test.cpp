#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/icon/zlib_stream.h"

namespace qorvel::icon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A fixed stream of bytes that do not compress (xorshift32).
Bytes noise(std::size_t size, std::uint32_t seed) {
  Bytes out;
  for (std::size_t i = 0; i < size; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    out.push_back(static_cast<std::uint8_t>(seed));
  }
  return out;
}

// The data, then its first bytes once more.
Bytes followedByItsStart(Bytes data, std::size_t count) {
  const Bytes start(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(count));
  data.insert(data.end(), start.begin(), start.end());
  return data;
}

// Copies of every length from 3 to 258 at distances in every distance
// code's range, each copy's source noise so that nothing longer matches.
Bytes everyLengthAndDistance() {
  Bytes out = noise(40000, 7);
  std::size_t distance = 1;
  for (std::size_t length = 3; length <= 258; ++length) {
    distance = distance * 3 % 32768 + 1;
    const std::size_t from = out.size() - distance;
    for (std::size_t i = 0; i < length; ++i) out.push_back(out[from + i]);
    const Bytes gap = noise(5, static_cast<std::uint32_t>(length));
    out.insert(out.end(), gap.begin(), gap.end());
  }
  return out;
}

Bytes inflated(const Bytes& stream, std::size_t expectedSize) {
  Bytes out(expectedSize + 1);
  uLongf size = static_cast<uLongf>(out.size());
  const int status = uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
  if (status != Z_OK) throw std::runtime_error("zlib says " + std::to_string(status));
  out.resize(size);
  return out;
}

TEST(ZlibStream, ZlibInflatesEveryStreamToItsInput) {
  const std::string text = "the rain falls on the figure in the glasses; the rain falls on the tile. ";
  Bytes repeatedText;
  for (int i = 0; i < 400; ++i) repeatedText.insert(repeatedText.end(), text.begin(), text.end());
  struct Case {
    const char* name;
    Bytes input;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"one byte", {42}},
      {"two bytes", {0, 255}},
      {"one byte 100000 times", Bytes(100000, 7)},
      {"noise", noise(70000, 1)},
      {"repeated text", repeatedText},
      {"every length at many distances", everyLengthAndDistance()},
      {"a copy at the window's far end", followedByItsStart(noise(32768, 3), 300)},
      {"a repeat beyond the window", followedByItsStart(noise(40000, 4), 300)},
  };
  for (const Case& c : cases) {
    Bytes decoded;
    ASSERT_NO_THROW(decoded = inflated(zlibCompressed(c.input), c.input.size())) << c.name;
    EXPECT_TRUE(decoded == c.input) << c.name;
  }
}

TEST(ZlibStream, FindsRepeatsAsFarBackAsTheWindowReaches) {
  struct Case {
    const char* name;
    Bytes input;
    std::size_t mostBytes;
  };
  const Bytes block = noise(1000, 5);
  Bytes blockFiftyTimes;
  for (int i = 0; i < 50; ++i) blockFiftyTimes.insert(blockFiftyTimes.end(), block.begin(), block.end());
  const Bytes window = noise(32768, 6);
  const Case cases[] = {
      {"one byte 100000 times", Bytes(100000, 7), 300},
      {"a block of noise 50 times", blockFiftyTimes, 1000 + 400},
      // The first 1000 bytes again, 32768 bytes after they began: a copy
      // from the far end of the window costs a few bytes, not a thousand.
      {"a copy at the window's far end", followedByItsStart(window, 1000), zlibCompressed(window).size() + 50},
  };
  for (const Case& c : cases) {
    EXPECT_LE(zlibCompressed(c.input).size(), c.mostBytes) << c.name;
  }
}

}  // namespace
}  // namespace qorvel::icon
