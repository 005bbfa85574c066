// The skin control on real windows: where it may attach, the border it takes
// away, and the stored outline it gives the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/gui/form_shape.h"
#include "app/gui/gdi.h"
#include "app/gui/unique_window.h"
#include "tools/skin/outline.h"
#include "costumes/errors.h"

namespace qorvel::gui {
namespace {

UniqueWindow makeWindow(DWORD style, DWORD extendedStyle = 0, HWND parent = nullptr) {
  UniqueWindow window{CreateWindowExW(extendedStyle, L"STATIC", L"", style, 10, 10, 120, 80, parent,
                                      nullptr, GetModuleHandleW(nullptr), nullptr)};
  EXPECT_NE(window.get(), nullptr) << "error " << GetLastError();
  return window;
}

// Each character a pixel: 'W' white, 'w' RGB 254, 255, 255, 'g' green, 'o' olive.
RgbPicture pictureOf(const std::vector<std::string>& rows) {
  RgbPicture picture{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows) {
    for (const char c : row) {
      picture.pixels.push_back(c == 'W'   ? White
                               : c == 'w' ? Rgb{254, 255, 255}
                               : c == 'o' ? Rgb{128, 128, 0}
                                          : Rgb{0, 128, 0});
    }
  }
  return picture;
}

// The window's outline over the given area, '#' inside and '.' outside;
// "rectangular" when the window has no region.
std::vector<std::string> outlineOf(HWND window, int width, int height) {
  const Region region{CreateRectRgn(0, 0, 0, 0)};
  if (GetWindowRgn(window, region.get()) == ERROR) return {"rectangular"};
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += PtInRegion(region.get(), x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

const std::vector<std::string> Picture{
    "WwWgWoo",
    "ggggggg",
    "WWWWWWW",
    "oWgWwWg",
};
const Placement Everywhere{0, 0, 120, 80};
const RgnData NoRegion{0, 0, 0, 0};

std::string attachFailure(HWND parent) {
  try {
    FormShape shape{parent, Everywhere, pictureOf(Picture), NoRegion};
  } catch (const Error& error) {
    return error.what();
  }
  return "attached";
}

TEST(FormShape, AttachesOnlyToATopLevelWindow) {
  const UniqueWindow form = makeWindow(WS_POPUP);
  const HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, form.get(), nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(attachFailure(child), "VrFormShape requires a FORM as parent!");
  EXPECT_EQ(attachFailure(nullptr), "VrFormShape requires a FORM as parent!");
  EXPECT_EQ(attachFailure(form.get()), "attached");
}

TEST(FormShape, TakesTheWindowsBorderAway) {
  const UniqueWindow form = makeWindow(WS_OVERLAPPEDWINDOW, WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE);
  const FormShape shape{form.get(), Everywhere, pictureOf(Picture), NoRegion};
  const auto style = GetWindowLongPtrW(form.get(), GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_NE(style & WS_POPUP, 0);
  // What the taskbar button needs to minimise the window; nothing shows.
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX), WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(GetWindowLongPtrW(form.get(), GWL_EXSTYLE) & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE), 0);
  RECT frame{}, client{};
  GetWindowRect(form.get(), &frame);
  GetClientRect(form.get(), &client);
  EXPECT_EQ(client.right, frame.right - frame.left);
  EXPECT_EQ(client.bottom, frame.bottom - frame.top);
}

// The stored region is applied as it stands: here it does not even match
// the picture, which is not looked at.
TEST(FormShape, AppliesTheStoredRegionWhenLoaded) {
  const UniqueWindow form = makeWindow(WS_POPUP);
  const std::vector<RegionRect> stored{{1, 0, 3, 2}, {0, 2, 1, 3}};
  FormShape shape{form.get(), Everywhere, pictureOf(Picture), rgnDataOf(stored)};
  EXPECT_EQ(outlineOf(form.get(), 4, 3), (std::vector<std::string>{"rectangular"}));
  shape.loaded();
  EXPECT_EQ(outlineOf(form.get(), 4, 3), (std::vector<std::string>{
                                              ".##.",
                                              ".##.",
                                              "#...",
                                          }));
}

TEST(FormShape, StoredLengthZeroLeavesTheWindowRectangular) {
  const UniqueWindow form = makeWindow(WS_POPUP);
  FormShape shape{form.get(), Everywhere, pictureOf(Picture), NoRegion};
  shape.loaded();
  EXPECT_EQ(outlineOf(form.get(), 7, 4), (std::vector<std::string>{"rectangular"}));
}

}  // namespace
}  // namespace qorvel::gui
