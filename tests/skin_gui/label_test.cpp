// A label on a real display: whatever font draws it, its text is drawn whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/gui/gdi.h"
#include "app/gui/label.h"
#include "app/gui/look.h"
#include "app/win32/utf.h"

namespace qorvel::gui {
namespace {

constexpr int Width = 300;
constexpr int Height = 60;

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

// The description's labels were designed 66 x 16 for their font; a wider
// font, as another language's system may give, must not clip them.
TEST(Label, DrawsItsWholeTextInAnyFont) {
  struct Case {
    const char* font;
    int height;
  };
  for (const Case& c : {Case{"MS Sans Serif", -13}, Case{"Liberation Mono", -13}, Case{"MS Sans Serif", -20}}) {
    SCOPED_TRACE(std::string{c.font} + " " + std::to_string(c.height));
    const LabelSettings settings{"GhostLabel", {10, 10, 66, 16}, "Ghost as:", {c.font, c.height, clWindowText, true}, {}};
    const Label label{settings};
    const Font font = makeFont(settings.font);
    const std::wstring text = win32::toWide(settings.caption);

    const auto drawn = picture([&](HDC dc) { label.paint(dc); });
    const auto whole = picture([&](HDC dc) {
      const SelectedObject selected{dc, font.get()};
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, colourRef(clWindowText));
      TextOutW(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
    });
    EXPECT_TRUE(drawn == whole) << "the label's text is clipped";
    EXPECT_GT(label.bounds().width(), 0);
  }
}

}  // namespace
}  // namespace qorvel::gui
