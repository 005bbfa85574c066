#pragma once
// What an icon of one size is drawn from: shapes in that size's own pixel
// coordinates (x to the right, y down, a pixel covering one unit square from
// its top-left corner), so that each size is drawn for its grid rather than
// shrunk or stretched from another.

#include <cstdint>
#include <vector>

#include "tools/icon/icon_picture.h"

namespace qorvel::icon {

struct Ellipse {
  double centreX;
  double centreY;
  double radiusX;
  double radiusY;
};

// A box with its corners rounded to the radius (0: square corners).
struct RoundedBox {
  double left;
  double top;
  double right;
  double bottom;
  double radius;
};

// One falling stream of glyphs: where its column's glyph grid starts above
// the top (pixels), the glyph cell of its bright head and how many fading
// glyphs trail above the head.
struct Stream {
  int offset;
  int head;
  int trail;
};

// A glyph: its rows, top first, each lit cell a bit, the leftmost cell in
// the highest of the glyph's width.
using Glyph = std::vector<std::uint8_t>;

struct Rain {
  std::vector<Glyph> glyphs;
  int glyphWidth;
  // A glyph's lit cells are dots joined to their lit neighbours by strokes
  // of this width, the cells' centres this far apart: at a spacing and a
  // width of one pixel, each lit cell is one lit pixel.
  double cellSpacing;
  double strokeWidth;
  int firstColumnLeft;
  int columnPitch;
  int rowPitch;
  std::vector<Stream> streams;  // one for each column, from the left
};

// A dark figure, its edge lit by the rain behind it.
struct Figure {
  Ellipse head;
  RoundedBox neck;
  Ellipse shoulders;
  double rimWidth;
};

struct Patch {
  RoundedBox shape;
  Rgb colour;
};

struct IconDesign {
  int size;
  // Samples a pixel is read at in each direction: 1 reads its centre only,
  // for sharp edges; more smooth them, the large sizes' way.
  int samplesPerAxis;
  RoundedBox tile;
  // The tile's background darkens from top to bottom in bands this high.
  int bandHeight;
  Rain rain;
  Figure figure;
  std::vector<Patch> glasses;  // drawn in order, over the figure
};

}  // namespace qorvel::icon
