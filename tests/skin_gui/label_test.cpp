// A label on a real display: whatever font the system draws it in, its text
// is drawn whole and within its plate, the rectangle that the window
// description gives it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/gui/gdi.h"
#include "app/gui/label.h"
#include "app/gui/look.h"
#include "app/win32/utf.h"
#include "app/window_rules/description.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {
namespace {

constexpr int Width = 300;
constexpr int Height = 60;
constexpr COLORREF Paper = RGB(255, 255, 255);

// The pixels of a white picture with draw's work on it.
template <typename Draw>
std::vector<COLORREF> picture(Draw draw) {
  const WindowDc screen{nullptr};
  const MemoryDc memory{screen.get()};
  const Bitmap bitmap{CreateCompatibleBitmap(screen.get(), Width, Height)};
  const SelectedObject selected{memory.get(), bitmap.get()};
  const RECT all{0, 0, Width, Height};
  FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  draw(memory.get());
  std::vector<COLORREF> pixels;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) pixels.push_back(GetPixel(memory.get(), x, y));
  }
  return pixels;
}

// The labels of the main window as its description gives them, each moved
// into the test's picture.
std::vector<LabelSettings> windowLabels() {
  std::ifstream file{QORVEL_RESOURCES_DIR "/main_window.txt", std::ios::binary};
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<LabelSettings> labels;
  for (const ControlSettings& control : readFormSettings(parseDescription(text.str())).controls) {
    if (const auto* label = std::get_if<LabelSettings>(&control)) {
      labels.push_back(*label);
      labels.back().placement.left = 10;
      labels.back().placement.top = 10;
    }
  }
  EXPECT_FALSE(labels.empty()) << "no label read from " QORVEL_RESOURCES_DIR "/main_window.txt";
  return labels;
}

SIZE drawnSize(const std::wstring& text, HFONT font) {
  const WindowDc screen{nullptr};
  const SelectedObject selected{screen.get(), font};
  SIZE size{};
  GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

// The largest size of the font, from the given one down, in which the text
// fits the plate.
FontSettings largestFitting(FontSettings font, const std::wstring& text, const Placement& plate) {
  for (; std::abs(font.height) > 1; font.height += font.height < 0 ? 1 : -1) {
    const SIZE size = drawnSize(text, makeFont(font).get());
    if (size.cx <= plate.width && size.cy <= plate.height) break;
  }
  return font;
}

// The window's labels were designed for "MS Sans Serif" at 13 pixels, in
// which their text fits their plates; wider fonts stand for what another
// language's system draws instead: its own font for one it lacks ("MS UI
// Gothic" on a Japanese system, drawn in the Japanese font that Wine has),
// or a larger size; a plate made shorter stands for a font that is only
// taller.
TEST(Label, DrawsItsWholeTextWithinItsPlateInAnyFont) {
  struct Case {
    const char* font;
    int height;       // 0: the description's font
    int plateHeight;  // 0: the description's
  };
  for (const LabelSettings& described : windowLabels()) {
    for (const Case& c : {Case{"", 0, 0}, Case{"Liberation Mono", -13, 0}, Case{"MS Sans Serif", -20, 0},
                          Case{"MS UI Gothic", -13, 0}, Case{"", 0, 14}}) {
      LabelSettings settings = described;
      if (c.height != 0) {
        settings.font.name = c.font;
        settings.font.height = c.height;
      }
      if (c.plateHeight != 0) settings.placement.height = c.plateHeight;
      const Label label{settings};
      const Placement& plate = settings.placement;
      const std::wstring text = win32::toWide(settings.caption);
      const Font fitting = makeFont(largestFitting(settings.font, text, plate));
      const SIZE asDescribed = drawnSize(text, makeFont(settings.font).get());
      SCOPED_TRACE(settings.name + " in " + settings.font.name + " " + std::to_string(settings.font.height) + ": " +
                   std::to_string(asDescribed.cx) + " x " + std::to_string(asDescribed.cy) + " as described, " +
                   std::to_string(label.bounds().width()) + " x " + std::to_string(label.bounds().height()) +
                   " drawn, on a plate of " + std::to_string(plate.width) + " x " + std::to_string(plate.height));

      const auto drawn = picture([&](HDC dc) { label.paint(dc); });
      const auto whole = picture([&](HDC dc) {
        const SelectedObject selected{dc, fitting.get()};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colourRef(clWindowText));
        TextOutW(dc, plate.left, plate.top, text.c_str(), static_cast<int>(text.size()));
      });
      EXPECT_TRUE(drawn == whole) << "the label's text is not drawn whole in the largest size that fits";
      int outside = 0;
      for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
          const bool onPlate = x >= plate.left && x < plate.left + plate.width && y >= plate.top &&
                               y < plate.top + plate.height;
          if (!onPlate && drawn[static_cast<std::size_t>(y * Width + x)] != Paper) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << "pixels drawn past the plate";
      const Rect bounds = label.bounds();
      EXPECT_GT(bounds.width(), 0);
      EXPECT_TRUE(bounds.left >= plate.left && bounds.top >= plate.top &&
                  bounds.right <= plate.left + plate.width && bounds.bottom <= plate.top + plate.height)
          << "the label takes presses past its plate";
    }
  }
}

// Run under the Japanese locale only (skin_gui.labels_in_japanese): the
// system is Japanese and has a Japanese font to draw a font it lacks in, so
// that the test above meets the wider fonts that such a system draws.
TEST(LabelUnderJapaneseLocale, TheSystemDrawsALackingFontInAJapaneseOne) {
  EXPECT_EQ(GetACP(), 932u);
  const WindowDc screen{nullptr};
  const Font font = makeFont({"MS UI Gothic", -13, clWindowText, true});
  const SelectedObject selected{screen.get(), font.get()};
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET) << "no Japanese font: tools/prepare-host.sh installs one";
}

}  // namespace
}  // namespace qorvel::gui
