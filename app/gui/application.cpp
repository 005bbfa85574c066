#include "app/gui/application.h"

#include <commctrl.h>

#include <optional>
#include <utility>

#include "app/window_rules/error_text.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

Application::Application(std::string title) : title_(std::move(title)) {
  // Loads the common controls of the manifest's version, which draw the lists.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

void Application::showException(const std::exception& failure, HWND window) {
  messageBox(win32::toWide(errorBoxText(failure.what())), MB_OK | MB_ICONERROR, window);
}

void Application::showNotice(const std::string& message, HWND window) {
  messageBox(win32::toWide(errorBoxText(message)), MB_OK | MB_ICONINFORMATION, window);
}

void Application::showMessage(const std::wstring& text, HWND window) {
  messageBox(text, MB_OK, window);
}

void Application::showInformation(const std::wstring& text) {
  messageBox(text, MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND, nullptr);
}

void Application::messageBox(const std::wstring& text, UINT style, HWND window) {
  // A window not yet shown is no owner: the box would give it the focus.
  const HWND owner = window != nullptr && IsWindowVisible(window) ? window : nullptr;
  ++openBoxes_;
  std::optional<WPARAM> quit;
  for (;;) {
    MessageBoxW(owner, text.c_str(), win32::toWide(title_).c_str(), style);
    // A quit message ends a box's loop, which posts it again: the box was
    // taken down unread, so it shows again, and the quit waits for it.
    MSG message{};
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) break;
    quit = message.wParam;
  }
  --openBoxes_;
  if (quit) PostQuitMessage(static_cast<int>(*quit));
  if (openBoxes_ > 0) return;
  // One close, however many asked for it.
  const HWND closing = closePutOff_ != nullptr ? closePutOff_ : logOffPutOff_;
  closePutOff_ = nullptr;
  logOffPutOff_ = nullptr;
  if (closing != nullptr) PostMessageW(closing, WM_CLOSE, 0, 0);
}

bool Application::putOffCloseWhileBoxOpen(HWND window, CloseRequest request) {
  if (openBoxes_ == 0) return false;
  if (request == CloseRequest::LogOff) {
    logOffPutOff_ = window;
  } else {
    closePutOff_ = window;
  }
  return true;
}

void Application::logOffCancelled() { logOffPutOff_ = nullptr; }

void Application::terminate() const { PostQuitMessage(0); }

int Application::run(win32::MessagePump& pump) const {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    int exitCode = 0;
    if (pump.takeQuit(exitCode)) PostQuitMessage(exitCode);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace qorvel::gui
