#include "tools/icon/icon_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace qorvel::icon {
namespace {

constexpr Rgb FigureBody{0, 0, 0};
constexpr Rgb FigureRim{60, 180, 90};

struct Point {
  double x;
  double y;
};

bool inside(const Ellipse& ellipse, Point p) {
  const double dx = (p.x - ellipse.centreX) / ellipse.radiusX;
  const double dy = (p.y - ellipse.centreY) / ellipse.radiusY;
  return dx * dx + dy * dy <= 1.0;
}

bool inside(const RoundedBox& box, Point p) {
  const double nearestX = std::clamp(p.x, box.left + box.radius, box.right - box.radius);
  const double nearestY = std::clamp(p.y, box.top + box.radius, box.bottom - box.radius);
  const double dx = p.x - nearestX;
  const double dy = p.y - nearestY;
  return dx * dx + dy * dy <= box.radius * box.radius;
}

// The head glows almost white; the trail fades into the dark; far glyphs
// stay faintly visible.
Rgb glyphColour(int cellsBehindHead, int trail) {
  if (cellsBehindHead == 0) return Rgb{190, 255, 190};
  if (cellsBehindHead <= trail) {
    return Rgb{0, static_cast<std::uint8_t>(235 - 150 * cellsBehindHead / trail), 40};
  }
  return Rgb{0, 64, 16};
}

bool litCell(const Rain& rain, const Glyph& glyph, int column, int row) {
  if (column < 0 || column >= rain.glyphWidth || row < 0 || row >= static_cast<int>(glyph.size())) return false;
  return (glyph[static_cast<std::size_t>(row)] >> (rain.glyphWidth - 1 - column) & 1) != 0;
}

// Whether a point, taken from the glyph's top-left corner, is on one of its
// lit cells or on a stroke between two lit neighbours. The pen is square, so
// that strokes whose edges lie between pixels stay sharp at every size.
bool onGlyph(const Rain& rain, const Glyph& glyph, Point p) {
  const double half = rain.strokeWidth / 2;
  for (int row = 0; row < static_cast<int>(glyph.size()); ++row) {
    for (int column = 0; column < rain.glyphWidth; ++column) {
      if (!litCell(rain, glyph, column, row)) continue;
      const double x = half + column * rain.cellSpacing;
      const double y = half + row * rain.cellSpacing;
      const bool nearRow = std::abs(p.y - y) <= half;
      const bool nearColumn = std::abs(p.x - x) <= half;
      if (nearRow && nearColumn) return true;
      if (nearRow && p.x >= x && p.x <= x + rain.cellSpacing && litCell(rain, glyph, column + 1, row)) return true;
      if (nearColumn && p.y >= y && p.y <= y + rain.cellSpacing && litCell(rain, glyph, column, row + 1)) return true;
    }
  }
  return false;
}

class Scene {
 public:
  explicit Scene(const IconDesign& design) : design_(design) {}

  // The colour at a point, or nothing where the tile is not.
  std::optional<Rgb> at(Point p) const {
    if (!inside(design_.tile, p)) return std::nullopt;
    Rgb colour = background(p.y);
    if (const auto glyph = glyphAt(p)) colour = *glyph;
    if (insideFigure(p)) colour = onRim(p) ? FigureRim : FigureBody;
    for (const Patch& patch : design_.glasses) {
      if (inside(patch.shape, p)) colour = patch.colour;
    }
    return colour;
  }

 private:
  Rgb background(double y) const {
    const int bands = design_.size / design_.bandHeight;
    const int band = std::clamp(static_cast<int>(std::floor(y / design_.bandHeight)), 0, bands - 1);
    const auto green = static_cast<std::uint8_t>(40 - std::lround(28.0 * band / (bands - 1)));
    return Rgb{0, green, 10};
  }

  std::optional<Rgb> glyphAt(Point p) const {
    const Rain& rain = design_.rain;
    const int column = static_cast<int>(std::floor((p.x - rain.firstColumnLeft) / rain.columnPitch));
    if (column < 0 || column >= static_cast<int>(rain.streams.size())) return std::nullopt;
    const Stream& stream = rain.streams[static_cast<std::size_t>(column)];
    // Cell 0 starts a row above the grid's offset, partly above the top.
    const int cell = static_cast<int>(std::floor((p.y - stream.offset) / rain.rowPitch)) + 1;
    if (cell < 0 || cell > stream.head) return std::nullopt;
    const double left = rain.firstColumnLeft + column * rain.columnPitch;
    const double top = stream.offset + (cell - 1) * rain.rowPitch;
    const Glyph& glyph = rain.glyphs[static_cast<std::size_t>(column * 3 + cell * 5) % rain.glyphs.size()];
    if (!onGlyph(rain, glyph, Point{p.x - left, p.y - top})) return std::nullopt;
    return glyphColour(stream.head - cell, stream.trail);
  }

  bool insideFigure(Point p) const {
    const Figure& figure = design_.figure;
    return inside(figure.head, p) || inside(figure.neck, p) || inside(figure.shoulders, p);
  }

  // The rain lights the figure's sides and top, not its bottom.
  bool onRim(Point p) const {
    const double rim = design_.figure.rimWidth;
    return !insideFigure({p.x - rim, p.y}) || !insideFigure({p.x + rim, p.y}) || !insideFigure({p.x, p.y - rim});
  }

  const IconDesign& design_;
};

}  // namespace

IconPicture renderIcon(const IconDesign& design) {
  const Scene scene{design};
  const int samples = design.samplesPerAxis;
  const int perPixel = samples * samples;
  IconPicture picture{design.size};
  for (int y = 0; y < design.size; ++y) {
    for (int x = 0; x < design.size; ++x) {
      int covered = 0;
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const auto colour = scene.at(Point{x + (sx + 0.5) / samples, y + (sy + 0.5) / samples});
          if (!colour) continue;
          ++covered;
          red += colour->r;
          green += colour->g;
          blue += colour->b;
        }
      }
      picture.opacityAt(x, y) = static_cast<std::uint8_t>((covered * Opaque + perPixel / 2) / perPixel);
      if (covered == 0) continue;
      const auto mean = [covered](int sum) { return static_cast<std::uint8_t>((sum + covered / 2) / covered); };
      picture.at(x, y) = Rgb{mean(red), mean(green), mean(blue)};
    }
  }
  return picture;
}

}  // namespace qorvel::icon
