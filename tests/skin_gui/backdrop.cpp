// A window of one colour over the whole screen, for the skin's tests: what
// lies behind Qorvel's window. Started first, it lies beneath; it never
// takes the focus, so that it never comes up over Qorvel's window. Wine
// may paint its own desktop over the X root window, so the root cannot
// serve. Runs until it is killed.
#include <windows.h>

#include "app/gui/gdi.h"

namespace {

constexpr COLORREF Magenta = RGB(255, 0, 255);

LRESULT CALLBACK backdropProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const qorvel::gui::Brush magenta{CreateSolidBrush(Magenta)};
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = backdropProcedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = magenta.get();
  windowClass.lpszClassName = L"Backdrop";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  const HWND window = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"Backdrop", L"Backdrop",
                                      WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                      GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
