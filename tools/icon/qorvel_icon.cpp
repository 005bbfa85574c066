#include "tools/icon/qorvel_icon.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qorvel::icon {
namespace {

// Shapes are tested at pixel centres, so that they are symmetric.
double centre(int coordinate) { return coordinate + 0.5; }

bool insideEllipse(int x, int y, double cx, double cy, double rx, double ry) {
  const double dx = (centre(x) - cx) / rx;
  const double dy = (centre(y) - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

bool insideTile(int x, int y) {
  constexpr double Radius = 6;
  const double nearestX = std::clamp(centre(x), Radius, IconSize - Radius);
  const double nearestY = std::clamp(centre(y), Radius, IconSize - Radius);
  const double dx = centre(x) - nearestX;
  const double dy = centre(y) - nearestY;
  return dx * dx + dy * dy <= Radius * Radius;
}

Rgb background(int y) {
  return Rgb{0, static_cast<std::uint8_t>(40 - y / 4 * 4), 10};
}

// Glyphs of the rain: 3 x 4 pixels, one 3-bit row each, top row first,
// leftmost pixel in the highest bit. Invented shapes, not any script's.
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 4;
constexpr int GlyphPitch = GlyphHeight + 1;
constexpr std::array<std::array<std::uint8_t, GlyphHeight>, 8> Glyphs = {{
    {0b111, 0b010, 0b010, 0b110},
    {0b101, 0b111, 0b001, 0b001},
    {0b110, 0b011, 0b010, 0b011},
    {0b010, 0b111, 0b101, 0b010},
    {0b111, 0b001, 0b011, 0b001},
    {0b100, 0b111, 0b100, 0b011},
    {0b011, 0b110, 0b011, 0b110},
    {0b111, 0b101, 0b001, 0b010},
}};

// One falling stream: its glyph grid's vertical offset, the glyph cell of its
// bright head and how many fading glyphs trail above the head.
struct Stream {
  int offset;
  int head;
  int trail;
};
constexpr std::array<Stream, IconSize / (GlyphWidth + 1)> Streams = {{
    {2, 3, 3}, {0, 6, 5}, {3, 2, 2}, {1, 5, 4},
    {4, 4, 3}, {2, 7, 6}, {0, 3, 3}, {3, 5, 4},
}};

// The head glows almost white; the trail fades into the dark; far glyphs
// stay faintly visible.
Rgb glyphColour(int cellsBehindHead, int trail) {
  if (cellsBehindHead == 0) return Rgb{190, 255, 190};
  if (cellsBehindHead <= trail) {
    return Rgb{0, static_cast<std::uint8_t>(235 - 150 * cellsBehindHead / trail), 40};
  }
  return Rgb{0, 64, 16};
}

void drawRain(IconPicture& picture) {
  for (int column = 0; column < static_cast<int>(Streams.size()); ++column) {
    const Stream& stream = Streams[static_cast<std::size_t>(column)];
    const int left = column * (GlyphWidth + 1) + 1;
    for (int cell = 0; cell <= stream.head; ++cell) {
      const int top = stream.offset + (cell - 1) * GlyphPitch;
      const auto& glyph = Glyphs[static_cast<std::size_t>((column * 3 + cell * 5) % 8)];
      const Rgb colour = glyphColour(stream.head - cell, stream.trail);
      for (int row = 0; row < GlyphHeight; ++row) {
        for (int bit = 0; bit < GlyphWidth; ++bit) {
          const int x = left + bit;
          const int y = top + row;
          const bool lit = glyph[static_cast<std::size_t>(row)] >> (GlyphWidth - 1 - bit) & 1;
          if (lit && y >= 0 && y < IconSize) picture.at(x, y) = colour;
        }
      }
    }
  }
}

bool insideFigure(int x, int y) {
  const bool head = insideEllipse(x, y, 16, 12.5, 6.5, 8);
  const bool neck = x >= 13 && x <= 18 && y >= 18 && y <= 23;
  const bool shoulders = insideEllipse(x, y, 16, 33, 14, 10);
  return head || neck || shoulders;
}

// A dark figure, its edge lit by the rain behind it.
void drawFigure(IconPicture& picture) {
  constexpr Rgb Body{0, 0, 0};
  constexpr Rgb Rim{60, 180, 90};
  for (int y = 0; y < IconSize; ++y) {
    for (int x = 0; x < IconSize; ++x) {
      if (!insideFigure(x, y)) continue;
      const bool edge = (x > 0 && !insideFigure(x - 1, y)) ||
                        (x < IconSize - 1 && !insideFigure(x + 1, y)) ||
                        (y > 0 && !insideFigure(x, y - 1));
      picture.at(x, y) = edge ? Rim : Body;
    }
  }
}

// Two narrow lenses joined by a bridge; the top row of each catches light.
void drawGlasses(IconPicture& picture) {
  constexpr Rgb Lens{0, 230, 0};
  constexpr Rgb Glint{170, 255, 170};
  for (const int left : {10, 17}) {
    for (int x = left; x < left + 5; ++x) {
      picture.at(x, 10) = Glint;
      picture.at(x, 11) = Lens;
      if (x > left && x < left + 4) picture.at(x, 12) = Lens;
    }
  }
  picture.at(15, 10) = Lens;
  picture.at(16, 10) = Lens;
}

}  // namespace

IconPicture drawQorvelIcon() {
  IconPicture picture;
  for (int y = 0; y < IconSize; ++y) {
    for (int x = 0; x < IconSize; ++x) {
      picture.opaqueAt(x, y) = insideTile(x, y);
      picture.at(x, y) = background(y);
    }
  }
  drawRain(picture);
  drawFigure(picture);
  drawGlasses(picture);
  return picture;
}

}  // namespace qorvel::icon
