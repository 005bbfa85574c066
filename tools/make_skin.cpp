// Draws the window's skin: a dark green screen of falling code above a calm
// control panel. The drawing is ours from the first pixel: glyphs, shapes and
// colours are all made here from a fixed seed, so every run writes the same
// file.
//
//   make_skin resources/skin.bmp
//
// White (palette entry 255, and no other entry) marks where the window is
// not; the window's outline is worked out from it by make_region. The file
// is RLE8-compressed: the executable embeds it and must stay small.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/skin/bitmap.h"
#include "app/skin/file_bytes.h"
#include "tools/skin/bitmap_writer.h"

namespace {

using qorvel::Rgb;

constexpr int Width = 782;
constexpr int Height = 461;

// Palette layout: three ramps, dark to light, and white last.
constexpr int RainFirst = 0;  // the falling code, from near black to pale green
constexpr int RainSteps = 128;
constexpr int PlateFirst = 128;  // the control panel's muted grey-green
constexpr int PlateSteps = 64;
constexpr int RimFirst = 192;  // the bevelled rim around every piece and hole
constexpr int RimSteps = 63;
constexpr std::uint8_t Outside = 255;

// SplitMix64: small, well mixed, and ours to pin down, unlike the standard
// library's distributions, whose results differ between implementations.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A whole number from low to high, both included.
  int between(int low, int high) {
    return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
  }

  bool chance(int percent) { return between(1, 100) <= percent; }

 private:
  std::uint64_t state_;
};

struct ColourStop {
  double at;
  Rgb colour;
};

std::uint8_t blend(std::uint8_t from, std::uint8_t to, double t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

// Fills steps palette entries with a ramp through the stops (at 0 to 1).
void addRamp(std::vector<Rgb>& palette, int steps, const std::vector<ColourStop>& stops) {
  for (int step = 0; step < steps; ++step) {
    const double t = static_cast<double>(step) / (steps - 1);
    std::size_t upper = 1;
    while (upper + 1 < stops.size() && stops[upper].at < t) {
      ++upper;
    }
    const ColourStop& a = stops[upper - 1];
    const ColourStop& b = stops[upper];
    const double local = std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0);
    palette.push_back(Rgb{blend(a.colour.red, b.colour.red, local),
                          blend(a.colour.green, b.colour.green, local),
                          blend(a.colour.blue, b.colour.blue, local)});
  }
}

std::vector<Rgb> makePalette() {
  std::vector<Rgb> palette;
  addRamp(palette, RainSteps,
          {{0.0, {1, 6, 3}},
           {0.3, {2, 48, 18}},
           {0.65, {16, 160, 56}},
           {0.88, {90, 235, 120}},
           {1.0, {205, 255, 215}}});
  addRamp(palette, PlateSteps,
          {{0.0, {22, 34, 27}}, {0.5, {98, 122, 104}}, {1.0, {188, 206, 190}}});
  addRamp(
      palette, RimSteps,
      {{0.0, {4, 12, 8}}, {0.45, {44, 78, 56}}, {0.8, {118, 172, 132}}, {1.0, {206, 244, 214}}});
  palette.push_back(qorvel::White);
  return palette;
}

std::uint8_t rain(double brightness) {
  return static_cast<std::uint8_t>(RainFirst +
                                   std::lround(std::clamp(brightness, 0.0, 1.0) * (RainSteps - 1)));
}

std::uint8_t plate(int step) {
  return static_cast<std::uint8_t>(PlateFirst + std::clamp(step, 0, PlateSteps - 1));
}

std::uint8_t rim(int step) {
  return static_cast<std::uint8_t>(RimFirst + std::clamp(step, 0, RimSteps - 1));
}

// A grid of palette numbers, or of flags, the size of the skin.
template <typename T>
class Grid {
 public:
  explicit Grid(T fill) : cells_(static_cast<std::size_t>(Width) * Height, fill) {}

  static bool contains(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }
  T& at(int x, int y) { return cells_[index(x, y)]; }
  T at(int x, int y) const { return cells_[index(x, y)]; }
  const std::vector<T>& cells() const { return cells_; }

 private:
  static std::size_t index(int x, int y) {
    return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
  }
  std::vector<T> cells_;
};

using Shape = Grid<std::uint8_t>;   // 1 where the window is
using Canvas = Grid<std::uint8_t>;  // palette numbers

// Right and bottom exclusive. The corners are quarter circles of the radius.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

bool inRoundBox(const Box& box, int radius, int x, int y) {
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
    return false;
  }
  // Pixel centres are measured against the corner circles' centres.
  const double cx = std::clamp(x + 0.5, static_cast<double>(box.left + radius),
                               static_cast<double>(box.right - radius));
  const double cy = std::clamp(y + 0.5, static_cast<double>(box.top + radius),
                               static_cast<double>(box.bottom - radius));
  const double dx = x + 0.5 - cx;
  const double dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= static_cast<double>(radius) * radius;
}

template <typename Paint>
void forRoundBox(const Box& box, int radius, Paint paint) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (Shape::contains(x, y) && inRoundBox(box, radius, x, y)) {
        paint(x, y);
      }
    }
  }
}

void setRoundBox(Shape& shape, const Box& box, int radius, std::uint8_t value) {
  forRoundBox(box, radius, [&](int x, int y) { shape.at(x, y) = value; });
}

// A drop of code running off the lower edge of the screen: a column with a
// round end. Its bottom is exclusive.
struct Drip {
  int left;
  int width;
  int bottom;
};

constexpr std::array<Drip, 14> Drips = {{
    {34, 10, 190},
    {88, 8, 183},
    {126, 12, 219},  // the longest: the screen's lowest point
    {201, 8, 196},
    {258, 10, 186},
    {323, 14, 205},
    {395, 8, 191},
    {450, 10, 211},
    {517, 8, 184},
    {580, 12, 201},
    {637, 8, 193},
    {698, 10, 207},
    {735, 6, 181},
    {764, 8, 189},  // the one whose drop has just fallen
}};

// Rivets and vents punched through the screen's frame, and three pin holes
// along the top of the control panel.
constexpr int RivetRadius = 3;
constexpr std::array<std::array<int, 2>, 4> Rivets = {{{26, 32}, {756, 32}, {26, 150}, {756, 150}}};
constexpr std::array<int, 5> VentLefts = {280, 328, 376, 424, 472};
constexpr int VentWidth = 32;
constexpr int VentTop = 9;
constexpr int VentHeight = 3;
constexpr std::array<std::array<int, 2>, 3> PinHoles = {{{192, 241}, {364, 241}, {536, 241}}};

// The fallen drop, row by row from y 193: the detached third piece.
constexpr int DropTop = 193;
constexpr std::array<std::array<int, 2>, 7> DropRows = {
    {{767, 769}, {766, 770}, {765, 771}, {765, 771}, {765, 771}, {765, 771}, {766, 770}}};

constexpr Box Screen{6, 12, 780, 172};
constexpr int ScreenRadius = 16;
constexpr Box ScreenTab{232, 4, 552, 30};
constexpr int ScreenTabRadius = 8;
constexpr Box Panel{176, 237, 553, 459};
constexpr int PanelRadius = 12;

// The calm field under the controls, and the lighter insets behind the two
// labels' black text.
constexpr Box ControlField{186, 276, 543, 437};
constexpr std::array<Box, 2> LabelInsets = {{{224, 284, 303, 315}, {224, 330, 303, 361}}};
constexpr int ButtonGrooveY = 375;

Shape makeShape() {
  Shape shape(0);
  setRoundBox(shape, Screen, ScreenRadius, 1);
  setRoundBox(shape, ScreenTab, ScreenTabRadius, 1);
  for (const Drip& drip : Drips) {
    const int radius = drip.width / 2;
    setRoundBox(shape,
                Box{drip.left, Screen.bottom - ScreenRadius, drip.left + drip.width, drip.bottom},
                radius, 1);
  }
  for (const auto& [x, y] : Rivets) {
    setRoundBox(shape, Box{x - RivetRadius, y - RivetRadius, x + RivetRadius, y + RivetRadius},
                RivetRadius, 0);
  }
  for (const int left : VentLefts) {
    setRoundBox(shape, Box{left, VentTop, left + VentWidth, VentTop + VentHeight}, 1, 0);
  }
  for (std::size_t row = 0; row < DropRows.size(); ++row) {
    for (int x = DropRows[row][0]; x < DropRows[row][1]; ++x) {
      shape.at(x, DropTop + static_cast<int>(row)) = 1;
    }
  }
  setRoundBox(shape, Panel, PanelRadius, 1);
  for (const auto& [x, y] : PinHoles) {
    shape.at(x, y) = 0;
  }
  return shape;
}

// How far each pixel of the window lies from the nearest pixel outside it,
// counting diagonal steps as one; 0 outside.
Grid<int> distanceToOutside(const Shape& shape) {
  Grid<int> distance(0);
  constexpr int Far = Width + Height;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      distance.at(x, y) = shape.at(x, y) != 0 ? Far : 0;
    }
  }
  auto relax = [&](int x, int y, int nx, int ny) {
    if (Grid<int>::contains(nx, ny)) {
      distance.at(x, y) = std::min(distance.at(x, y), distance.at(nx, ny) + 1);
    }
  };
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      relax(x, y, x - 1, y);
      relax(x, y, x - 1, y - 1);
      relax(x, y, x, y - 1);
      relax(x, y, x + 1, y - 1);
    }
  }
  for (int y = Height - 1; y >= 0; --y) {
    for (int x = Width - 1; x >= 0; --x) {
      relax(x, y, x + 1, y);
      relax(x, y, x + 1, y + 1);
      relax(x, y, x, y + 1);
      relax(x, y, x - 1, y + 1);
    }
  }
  return distance;
}

// Glyphs of the falling code: 5 x 7 pixels, each a few random strokes, so
// that they read as a script without being one.
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
using Glyph = std::array<std::array<bool, GlyphWidth>, GlyphHeight>;

Glyph makeGlyph(Random& random) {
  Glyph glyph{};
  const int strokes = random.between(2, 4);
  for (int stroke = 0; stroke < strokes; ++stroke) {
    switch (random.between(0, 3)) {
      case 0: {  // across
        const int y = random.between(0, GlyphHeight - 1);
        const int from = random.between(0, 2);
        const int to = random.between(from + 2, GlyphWidth - 1);
        for (int x = from; x <= to; ++x) glyph[y][x] = true;
        break;
      }
      case 1: {  // down
        const int x = random.between(0, GlyphWidth - 1);
        const int from = random.between(0, 3);
        const int to = random.between(from + 3, GlyphHeight - 1);
        for (int y = from; y <= to; ++y) glyph[y][x] = true;
        break;
      }
      case 2: {  // falling to the left, as a brush would
        const int x0 = random.between(2, GlyphWidth - 1);
        const int y0 = random.between(0, 3);
        for (int i = 0; i < 4 && x0 - i >= 0 && y0 + i < GlyphHeight; ++i)
          glyph[y0 + i][x0 - i] = true;
        break;
      }
      default: {  // a short hook
        const int x = random.between(0, GlyphWidth - 2);
        const int y = random.between(0, GlyphHeight - 2);
        glyph[y][x] = glyph[y][x + 1] = glyph[y + 1][x + 1] = true;
        break;
      }
    }
  }
  return glyph;
}

// One layer of falling code: columns of glyph cells, each column with a few
// streams whose bright head leads a fading tail. Scale 2 draws every glyph
// pixel as 2 x 2, a nearer layer.
struct RainLayer {
  int pitchX;
  int pitchY;
  int scale;
  double strength;  // the brightest a glyph of this layer gets
  int idlePercent;  // how many cells outside any stream still show a faint glyph
  int streamsMin;
  int streamsMax;
};

void drawRain(Canvas& canvas, const Shape& shape, const RainLayer& layer, const Box& area,
              const std::vector<Glyph>& glyphs, Random& random) {
  const int rows = (area.bottom - area.top) / layer.pitchY + 2;
  for (int columnX = area.left + random.between(0, layer.pitchX - 1); columnX < area.right;
       columnX += layer.pitchX) {
    std::vector<double> brightness(static_cast<std::size_t>(rows), 0.0);
    const int streams = random.between(layer.streamsMin, layer.streamsMax);
    for (int stream = 0; stream < streams; ++stream) {
      const int head = random.between(0, rows + 4);
      const int tail = random.between(4, rows);
      for (int row = std::max(0, head - tail); row <= head && row < rows; ++row) {
        const double fade = 1.0 - static_cast<double>(head - row) / tail;
        brightness[static_cast<std::size_t>(row)] =
            std::max(brightness[static_cast<std::size_t>(row)], fade * fade);
      }
    }
    for (int row = 0; row < rows; ++row) {
      double level = brightness[static_cast<std::size_t>(row)];
      if (level == 0.0) {
        if (!random.chance(layer.idlePercent)) continue;
        level = 0.12;
      }
      const Glyph& glyph =
          glyphs[static_cast<std::size_t>(random.between(0, static_cast<int>(glyphs.size()) - 1))];
      const int cellTop = area.top + row * layer.pitchY;
      for (int gy = 0; gy < GlyphHeight * layer.scale; ++gy) {
        for (int gx = 0; gx < GlyphWidth * layer.scale; ++gx) {
          const int x = columnX + gx;
          const int y = cellTop + gy;
          if (!glyph[static_cast<std::size_t>(gy / layer.scale)]
                    [static_cast<std::size_t>(gx / layer.scale)] ||
              !Canvas::contains(x, y) || x >= area.right || y >= area.bottom ||
              shape.at(x, y) == 0) {
            continue;
          }
          // A glyph never darkens what a brighter one drew before it.
          canvas.at(x, y) = std::max(canvas.at(x, y), rain(level * layer.strength));
        }
      }
    }
  }
}

// The screen's dark ground: a faint glow towards its middle and thin scan
// lines, under the code.
void drawGround(Canvas& canvas, const Shape& shape) {
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (shape.at(x, y) == 0) continue;
      const double across = std::abs(x - Width / 2.0) / (Width / 2.0);
      const double glow = 0.09 * (1.0 - across * across);
      canvas.at(x, y) = rain(y % 3 == 0 ? glow * 0.6 : glow);
    }
  }
}

// Each drip brightens towards its end, where a stream's head would be.
void drawDrips(Canvas& canvas, const Shape& shape) {
  for (const Drip& drip : Drips) {
    for (int y = Screen.bottom - 4; y < drip.bottom; ++y) {
      const double along =
          static_cast<double>(y - (Screen.bottom - 4)) / (drip.bottom - (Screen.bottom - 4));
      for (int x = drip.left; x < drip.left + drip.width; ++x) {
        if (shape.at(x, y) != 0) canvas.at(x, y) = rain(0.15 + 0.85 * along * along);
      }
    }
  }
  for (std::size_t row = 0; row < DropRows.size(); ++row) {
    for (int x = DropRows[row][0]; x < DropRows[row][1]; ++x) {
      canvas.at(x, DropTop + static_cast<int>(row)) = rain(1.0);
    }
  }
}

// The field under the controls: sunken, flat, with a slow fall of tone from
// top to bottom and no pattern that would fight the text.
void drawControlField(Canvas& canvas) {
  forRoundBox(ControlField, 6, [&](int x, int y) {
    const double down =
        static_cast<double>(y - ControlField.top) / (ControlField.bottom - ControlField.top);
    canvas.at(x, y) = plate(30 - static_cast<int>(std::lround(down * 6)));
  });
  for (const Box& inset : LabelInsets) {
    forRoundBox(inset, 4, [&](int x, int y) { canvas.at(x, y) = plate(52); });
  }
  // A groove between the lists and the buttons.
  for (int x = ControlField.left + 10; x < ControlField.right - 10; ++x) {
    canvas.at(x, ButtonGrooveY) = plate(14);
    canvas.at(x, ButtonGrooveY + 1) = plate(40);
  }
}

// A light from the top left: edges facing it are lit, edges turned away lie
// in shade.
void drawBevels(Canvas& canvas, const Shape& shape) {
  const Grid<int> distance = distanceToOutside(shape);
  auto d = [&](int x, int y) { return Grid<int>::contains(x, y) ? distance.at(x, y) : 0; };
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int depth = d(x, y);
      if (depth == 0 || depth > 3) continue;
      const int towardsLight = (d(x + 1, y) - d(x - 1, y)) + (d(x, y + 1) - d(x, y - 1));
      // The drips and the fallen drop are too thin for a frame: a one-pixel
      // edge keeps their glow.
      const bool dripping = y >= Screen.bottom && y < Panel.top;
      if (dripping) {
        if (depth == 1) canvas.at(x, y) = rim(towardsLight > 0 ? 62 : 34);
      } else if (depth == 3) {
        canvas.at(x, y) = rim(2);
      } else if (towardsLight > 0) {
        canvas.at(x, y) = rim(depth == 1 ? 62 : 44);
      } else if (towardsLight < 0) {
        canvas.at(x, y) = rim(depth == 1 ? 24 : 10);
      } else {
        canvas.at(x, y) = rim(depth == 1 ? 42 : 26);
      }
    }
  }
  // The control field sits below the panel's face: shaded at the top and
  // left, lit at the bottom and right.
  const Box& f = ControlField;
  forRoundBox(f, 6, [&](int x, int y) {
    const bool topOrLeft = !inRoundBox(f, 6, x - 2, y - 2);
    const bool bottomOrRight = !inRoundBox(f, 6, x + 2, y + 2);
    if (topOrLeft) {
      canvas.at(x, y) = plate(8);
    } else if (bottomOrRight) {
      canvas.at(x, y) = plate(46);
    }
  });
}

// The tool's name, spelt out by the code itself: each pixel of these 5 x 7
// letters is one bright glyph cell on a glowing ground.
constexpr std::array<std::array<const char*, GlyphHeight>, 6> TitleLetters = {{
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
}};
constexpr int TitleCellWidth = 9;
constexpr int TitleCellHeight = 11;
constexpr int TitleTop = 52;

void drawTitle(Canvas& canvas, const std::vector<Glyph>& glyphs, Random& random) {
  constexpr int letterPitch = (GlyphWidth + 1) * TitleCellWidth;
  constexpr int titleWidth = static_cast<int>(TitleLetters.size()) * letterPitch - TitleCellWidth;
  const int titleLeft = (Width - titleWidth) / 2;
  // The rain fades behind the title so that the letters stand clear of it.
  constexpr int shadeMargin = 14;
  const Box shade{titleLeft - shadeMargin, TitleTop - shadeMargin,
                  titleLeft + titleWidth + shadeMargin,
                  TitleTop + GlyphHeight * TitleCellHeight + shadeMargin};
  for (int y = shade.top; y < shade.bottom; ++y) {
    for (int x = shade.left; x < shade.right; ++x) {
      const int edge =
          std::min({x - shade.left, shade.right - 1 - x, y - shade.top, shade.bottom - 1 - y});
      const double keep = 0.25 + 0.75 * std::max(0, shadeMargin - edge) / shadeMargin;
      const int index = canvas.at(x, y) - RainFirst;
      canvas.at(x, y) = static_cast<std::uint8_t>(RainFirst + std::lround(index * keep));
    }
  }
  for (std::size_t letter = 0; letter < TitleLetters.size(); ++letter) {
    for (int row = 0; row < GlyphHeight; ++row) {
      for (int column = 0; column < GlyphWidth; ++column) {
        if (TitleLetters[letter][static_cast<std::size_t>(row)][column] != '#') continue;
        const int cellLeft =
            titleLeft + static_cast<int>(letter) * letterPitch + column * TitleCellWidth;
        const int cellTop = TitleTop + row * TitleCellHeight;
        const Glyph& glyph = glyphs[static_cast<std::size_t>(
            random.between(0, static_cast<int>(glyphs.size()) - 1))];
        const double level = random.between(88, 100) / 100.0;
        for (int y = 0; y < TitleCellHeight; ++y) {
          for (int x = 0; x < TitleCellWidth; ++x) {
            const int gx = x - 2;
            const int gy = y - 2;
            const bool lit = gx >= 0 && gx < GlyphWidth && gy >= 0 && gy < GlyphHeight &&
                             glyph[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)];
            canvas.at(cellLeft + x, cellTop + y) = rain(lit ? level : 0.34);
          }
        }
      }
    }
  }
}

std::vector<std::uint8_t> drawSkin() {
  const Shape shape = makeShape();
  Canvas canvas(Outside);
  drawGround(canvas, shape);

  Random random(0x516F7276656C2003ull);
  std::vector<Glyph> glyphs;
  for (int i = 0; i < 60; ++i) {
    glyphs.push_back(makeGlyph(random));
  }
  const Box everything{0, 0, Width, Height};
  const RainLayer far{8, 10, 1, 0.7, 22, 1, 3};
  const RainLayer near{21, 17, 2, 1.0, 2, 0, 2};
  drawRain(canvas, shape, far, everything, glyphs, random);
  drawRain(canvas, shape, near, Box{0, 0, Width, Panel.top}, glyphs, random);
  drawTitle(canvas, glyphs, random);

  drawDrips(canvas, shape);
  drawControlField(canvas);
  drawBevels(canvas, shape);
  return canvas.cells();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_skin <skin.bmp>\n");
    return 2;
  }
  try {
    qorvel::PalettedBitmap skin;
    skin.width = Width;
    skin.height = Height;
    skin.palette = makePalette();
    skin.indices = drawSkin();
    qorvel::writeFileBytes(argv[1], qorvel::encodeBitmap(skin, qorvel::BitmapCompression::Rle8));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_skin: %s\n", error.what());
    return 1;
  }
  return 0;
}
