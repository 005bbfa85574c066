// Prints the pixels of the window that the shape mask of Wine 10 and later
// gets wrong for the stored outline (tests/skin/wine_shape_mask.h), one a
// line, top to bottom: "dropped X Y" for a pixel of the outline that shows
// what lies behind the window, "added X Y" for one outside it that shows
// black. The skin's window tests expect them where the running Wine has
// that mask.
//
//   wine_shape_mask_errors SKIN.RGN WIDTH HEIGHT
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/skin/file_bytes.h"
#include "app/window_rules/stored_outline.h"
#include "tests/skin/wine_shape_mask.h"
#include "tools/skin/outline.h"

namespace {

void printPixels(const char* kind, const std::vector<qorvel::Pixel>& pixels) {
  for (const qorvel::Pixel& pixel : pixels) std::printf("%s %d %d\n", kind, pixel.x, pixel.y);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: wine_shape_mask_errors <skin.rgn> <width> <height>\n");
    return 2;
  }
  try {
    const std::vector<qorvel::RegionRect> region =
        qorvel::rectsOf(qorvel::rgnDataOfStoredOutline(qorvel::readFileBytes(argv[1])));
    const qorvel::WineShapeMaskErrors errors =
        qorvel::wineShapeMaskErrorsOf(region, std::stoi(argv[2]), std::stoi(argv[3]));
    printPixels("dropped", errors.dropped);
    printPixels("added", errors.added);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wine_shape_mask_errors: %s\n", error.what());
    return 1;
  }
  return 0;
}
