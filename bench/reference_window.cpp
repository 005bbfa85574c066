#include "bench/reference_window.h"

#include <array>

#include "app/window_rules/stored_outline.h"
#include "costumes/catalogue.h"

namespace qorvel::bench {
namespace {

constexpr int Width = 782;
constexpr int Height = 461;
constexpr COLORREF MoneyGreen = RGB(192, 220, 192);

struct Painted {
  RECT place;
  const wchar_t* text;
};
constexpr std::array<Painted, 2> Labels{{{{232, 291, 298, 307}, L"Ghost as:"}, {{234, 337, 297, 353}, L"Niobi as:"}}};
constexpr std::array<Painted, 3> Buttons{{{{192, 392, 297, 417}, L"Ok and play"},
                                          {{304, 392, 409, 417}, L"Help..."},
                                          {{416, 392, 521, 417}, L"Exit"}}};
// The lists' items after the hero's own name: one per model, as Qorvel's
// lists have them, so that both windows fill lists of one length.
constexpr auto Characters = std::to_array<const wchar_t*>({
    L"Neo", L"Morpheus", L"Trinity", L"Axel", L"Abel", L"Twins",
    L"Agent Jackson", L"Agent Johnson", L"Agent Smith", L"Agent Thompson"});
static_assert(Characters.size() == ModelFiles.size() - 1, "one character per model of costumes/catalogue.h");

HBITMAP skin = nullptr;
HFONT listFont = nullptr, labelFont = nullptr, buttonFont = nullptr;
HBRUSH listBrush = nullptr;

const BYTE* resourceBytes(HINSTANCE instance, const wchar_t* name, DWORD& size) {
  const HRSRC found = FindResourceW(instance, name, reinterpret_cast<LPCWSTR>(RT_RCDATA));
  size = SizeofResource(instance, found);
  return static_cast<const BYTE*>(LockResource(LoadResource(instance, found)));
}

HFONT font(int height, int weight) {
  return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
}

void paint(HWND window) {
  PAINTSTRUCT painting;
  const HDC dc = BeginPaint(window, &painting);
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ old = SelectObject(source, skin);
  BitBlt(dc, 0, 0, Width, Height, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, labelFont);
  for (const Painted& label : Labels) {
    RECT place = label.place;
    DrawTextW(dc, label.text, -1, &place, DT_LEFT | DT_SINGLELINE);
  }
  SelectObject(dc, buttonFont);
  SetTextColor(dc, RGB(0, 0, 255));
  for (const Painted& button : Buttons) {
    RECT place = button.place;
    FillRect(dc, &place, listBrush);
    FrameRect(dc, &place, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTextW(dc, button.text, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  EndPaint(window, &painting);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), MoneyGreen);
      return reinterpret_cast<LRESULT>(listBrush);
    case WM_LBUTTONUP: {
      // "Exit" closes it, as Qorvel's does.
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (PtInRect(&Buttons.back().place, at)) DestroyWindow(window);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void addList(HWND window, HINSTANCE instance, int top, const wchar_t* hero) {
  const HWND list = CreateWindowExW(0, L"COMBOBOX", hero, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN,
                                    304, top, 193, 200, window, nullptr, instance, nullptr);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont), FALSE);
  SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(hero));
  for (const wchar_t* character : Characters) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(character));
  }
  SetWindowTextW(list, hero);
}

}  // namespace

int runReferenceWindow(HINSTANCE instance) {
  DWORD size = 0;
  const BYTE* picture = resourceBytes(instance, L"SKIN_BMP", size);
  const auto* header = reinterpret_cast<const BITMAPFILEHEADER*>(picture);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(picture + sizeof(BITMAPFILEHEADER));
  const HDC screen = GetDC(nullptr);
  skin = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, picture + header->bfOffBits, info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  listFont = font(-11, FW_NORMAL);
  labelFont = font(-13, FW_BOLD);
  buttonFont = font(-11, FW_BOLD);
  listBrush = CreateSolidBrush(MoneyGreen);

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"ReferenceWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"ReferenceWindow", L"Reference", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                                (GetSystemMetrics(SM_CXSCREEN) - Width) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - Height) / 2, Width, Height, nullptr,
                                nullptr, instance, nullptr);
  addList(window, instance, 288, L"Ghost");
  addList(window, instance, 336, L"Niobi");
  const BYTE* outline = resourceBytes(instance, L"SKIN_RGN", size);
  const RgnData rgnData = rgnDataOfStoredOutline({outline, size});
  const std::span<const std::uint8_t> region = storedRegion(rgnData);
  if (!region.empty()) {
    SetWindowRgn(window,
                 ExtCreateRegion(nullptr, static_cast<DWORD>(region.size()),
                                 reinterpret_cast<const RGNDATA*>(region.data())),
                 FALSE);
  }
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace qorvel::bench
