// Builds the window's stored outline from the skin picture, so that the
// program applies it at start-up without examining a single pixel.
//
//   make_region resources/skin.bmp resources/skin.rgn

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "app/skin/bitmap.h"
#include "app/skin/file_bytes.h"
#include "tools/skin/outline.h"

namespace {

void printFigures(const std::vector<qorvel::RegionRect>& rects, std::size_t storedSize) {
  std::int64_t pixels = 0;
  std::int32_t tallest = 0;
  std::size_t oneRowHigh = 0;
  for (const qorvel::RegionRect& rect : rects) {
    const std::int32_t height = rect.bottom - rect.top;
    pixels += std::int64_t{rect.right - rect.left} * height;
    tallest = std::max(tallest, height);
    oneRowHigh += height == 1 ? 1 : 0;
  }
  std::printf("pixels inside: %lld\n", static_cast<long long>(pixels));
  std::printf("rectangles: %zu (%zu one row high, the tallest %d rows)\n", rects.size(), oneRowHigh,
              tallest);
  std::printf("stored size: %zu bytes (%zu as the system reads it)\n", storedSize,
              qorvel::rgnDataOf(rects).size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_region <skin.bmp> <skin.rgn>\n");
    return 2;
  }
  try {
    const qorvel::PalettedBitmap skin = qorvel::readBitmap(qorvel::readFileBytes(argv[1]));
    const std::vector<qorvel::RegionRect> rects =
        qorvel::regionOf(qorvel::coloursOf(skin), qorvel::White);
    const std::vector<std::uint8_t> outline = qorvel::storedOutlineOf(rects);
    qorvel::writeFileBytes(argv[2], outline);
    printFigures(rects, outline.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_region: %s\n", error.what());
    return 1;
  }
  return 0;
}
