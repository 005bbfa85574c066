#include "tools/icon/qorvel_icon.h"

#include <stdexcept>
#include <string>

#include "tools/icon/icon_design.h"
#include "tools/icon/icon_renderer.h"

namespace qorvel::icon {
namespace {

constexpr Rgb Lens{0, 230, 0};
constexpr Rgb Glint{170, 255, 170};

// Glyphs of the rain, three cells by four. Invented shapes, not any script's.
const std::vector<Glyph> Glyphs = {
    {0b111, 0b010, 0b010, 0b110}, {0b101, 0b111, 0b001, 0b001}, {0b110, 0b011, 0b010, 0b011},
    {0b010, 0b111, 0b101, 0b010}, {0b111, 0b001, 0b011, 0b001}, {0b100, 0b111, 0b100, 0b011},
    {0b011, 0b110, 0b011, 0b110}, {0b111, 0b101, 0b001, 0b010},
};
// At 16 pixels a glyph is a dash: the rain reads as streaks.
const std::vector<Glyph> Dashes = {{0b1, 0b1}};

// The 16-, 24- and 48-pixel images are stored with 16 colours, which keeps
// the program small: their streams share one trail length, so that the
// fading glyphs share their shades, and their backgrounds have few bands.
IconDesign design16() {
  return IconDesign{
      .size = 16,
      .samplesPerAxis = 1,
      .tile = {0, 0, 16, 16, 3},
      .bandHeight = 4,
      .rain = {.glyphs = Dashes, .glyphWidth = 1, .cellSpacing = 1, .strokeWidth = 1,
               .firstColumnLeft = 1, .columnPitch = 3, .rowPitch = 3,
               .streams = {{1, 3, 2}, {0, 4, 2}, {2, 2, 2}, {1, 4, 2}, {0, 3, 2}}},
      .figure = {.head = {8, 6.5, 3.4, 4.2}, .neck = {6.5, 9, 9.5, 12, 0},
                 .shoulders = {8, 16.5, 7, 5}, .rimWidth = 1},
      .glasses = {{{4, 5, 7, 6, 0}, Glint}, {{9, 5, 12, 6, 0}, Glint}, {{7, 5, 9, 6, 0}, Lens},
                  {{5, 6, 7, 7, 0}, Lens}, {{9, 6, 11, 7, 0}, Lens}},
  };
}

IconDesign design24() {
  return IconDesign{
      .size = 24,
      .samplesPerAxis = 1,
      .tile = {0, 0, 24, 24, 4.5},
      .bandHeight = 4,
      .rain = {.glyphs = Glyphs, .glyphWidth = 3, .cellSpacing = 1, .strokeWidth = 1,
               .firstColumnLeft = 0, .columnPitch = 4, .rowPitch = 5,
               .streams = {{2, 2, 2}, {0, 4, 2}, {3, 2, 2}, {1, 4, 2}, {4, 3, 2}, {2, 5, 2}}},
      .figure = {.head = {12, 9.5, 4.9, 6}, .neck = {10, 13.5, 14, 18, 0},
                 .shoulders = {12, 24.75, 10.5, 7.5}, .rimWidth = 1},
      .glasses = {{{7, 7, 11, 8, 0}, Glint}, {{13, 7, 17, 8, 0}, Glint}, {{11, 7, 13, 8, 0}, Lens},
                  {{7, 8, 11, 9, 0}, Lens}, {{13, 8, 17, 9, 0}, Lens},
                  {{8, 9, 10, 10, 0}, Lens}, {{14, 9, 16, 10, 0}, Lens}},
  };
}

// The 32-pixel image is the one the icon was first drawn at.
IconDesign design32() {
  return IconDesign{
      .size = 32,
      .samplesPerAxis = 1,
      .tile = {0, 0, 32, 32, 6},
      .bandHeight = 8,
      .rain = {.glyphs = Glyphs, .glyphWidth = 3, .cellSpacing = 1, .strokeWidth = 1,
               .firstColumnLeft = 1, .columnPitch = 4, .rowPitch = 5,
               .streams = {{2, 3, 3}, {0, 6, 3}, {3, 2, 3}, {1, 5, 3}, {4, 4, 3}, {2, 7, 3}, {0, 3, 3}, {3, 5, 3}}},
      .figure = {.head = {16, 12.5, 6.5, 8}, .neck = {13, 18, 19, 24, 0},
                 .shoulders = {16, 33, 14, 10}, .rimWidth = 1},
      .glasses = {{{10, 10, 15, 11, 0}, Glint}, {{17, 10, 22, 11, 0}, Glint}, {{15, 10, 17, 11, 0}, Lens},
                  {{10, 11, 15, 12, 0}, Lens}, {{17, 11, 22, 12, 0}, Lens},
                  {{11, 12, 14, 13, 0}, Lens}, {{18, 12, 21, 13, 0}, Lens}},
  };
}

// Glyphs drawn as thin strokes: at 48 pixels the 32's solid glyphs would be
// blocks.
IconDesign design48() {
  return IconDesign{
      .size = 48,
      .samplesPerAxis = 1,
      .tile = {0, 0, 48, 48, 9},
      .bandHeight = 8,
      .rain = {.glyphs = Glyphs, .glyphWidth = 3, .cellSpacing = 2, .strokeWidth = 1,
               .firstColumnLeft = 1, .columnPitch = 6, .rowPitch = 8,
               .streams = {{3, 3, 3}, {0, 6, 3}, {4, 2, 3}, {1, 5, 3}, {6, 4, 3}, {3, 7, 3}, {0, 3, 3}, {4, 5, 3}}},
      .figure = {.head = {24, 18.75, 9.75, 12}, .neck = {19.5, 27, 28.5, 36, 0},
                 .shoulders = {24, 49.5, 21, 15}, .rimWidth = 1},
      .glasses = {{{15, 15, 22, 16, 0}, Glint}, {{26, 15, 33, 16, 0}, Glint}, {{22, 15, 26, 16, 0}, Lens},
                  {{15, 16, 22, 18, 0}, Lens}, {{26, 16, 33, 18, 0}, Lens},
                  {{16, 18, 21, 19, 0}, Lens}, {{27, 18, 32, 19, 0}, Lens}},
  };
}

// Smoothed edges and a smooth gradient. Four samples a pixel smooth the
// edges: sixteen would make the PNG two fifths larger, and the program has
// little room to spare.
IconDesign design256() {
  return IconDesign{
      .size = 256,
      .samplesPerAxis = 1,
      .tile = {0, 0, 256, 256, 48},
      .bandHeight = 1,
      .rain = {.glyphs = Glyphs, .glyphWidth = 3, .cellSpacing = 10, .strokeWidth = 5,
               .firstColumnLeft = 4, .columnPitch = 32, .rowPitch = 40,
               .streams = {{16, 3, 3}, {0, 6, 5}, {24, 2, 2}, {8, 5, 4}, {32, 4, 3}, {16, 7, 6}, {0, 3, 3},
                           {24, 5, 4}}},
      .figure = {.head = {128, 100, 52, 64}, .neck = {104, 144, 152, 192, 0},
                 .shoulders = {128, 264, 112, 80}, .rimWidth = 3},
      .glasses = {{{80, 80, 120, 102, 10}, Lens}, {{136, 80, 176, 102, 10}, Lens},
                  {{116, 80, 140, 87, 3}, Lens},
                  {{86, 82, 114, 87, 2.5}, Glint}, {{142, 82, 170, 87, 2.5}, Glint}},
  };
}

}  // namespace

IconPicture drawQorvelIcon(int size) {
  switch (size) {
    case 16: return renderIcon(design16());
    case 24: return renderIcon(design24());
    case 32: return renderIcon(design32());
    case 48: return renderIcon(design48());
    case 256: return renderIcon(design256());
    default: throw std::invalid_argument("The icon has no " + std::to_string(size) + "-pixel image");
  }
}

std::vector<IconEntry> qorvelIconEntries() {
  return {
      {drawQorvelIcon(16), EntryFormat::Bmp4Bit},
      {drawQorvelIcon(24), EntryFormat::Bmp4Bit},
      {drawQorvelIcon(32), EntryFormat::Bmp4Bit},
      {drawQorvelIcon(48), EntryFormat::Bmp4Bit},
      {drawQorvelIcon(256), EntryFormat::Png},
  };
}

}  // namespace qorvel::icon
