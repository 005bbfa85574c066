#include "app/gui/form.h"

#include <windowsx.h>

#include "app/gui/form_accessible.h"
#include "app/gui/form_shape.h"
#include "app/gui/label.h"
#include "app/gui/look.h"
#include "app/gui/resource_text.h"
#include "app/gui/shadow_button.h"
#include "app/gui/system_failure.h"
#include "app/skin/bitmap.h"
#include "app/win32/utf.h"
#include "app/window_rules/stored_outline.h"
#include "costumes/errors.h"

namespace qorvel::gui {
namespace {

// No title bar; the system menu and the minimise box draw nothing without
// one, but let the taskbar button minimise and restore the window.
constexpr DWORD Style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;

void registerClass(const std::wstring& className, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className.c_str();
  if (RegisterClassExW(&windowClass) == 0) {
    throw systemFailure("Cannot register the window class " + win32::toUtf8(className));
  }
}

// An accessibility tool pressed a button: its number among the buttons.
constexpr UINT PressButtonMessage = WM_APP;

Point pointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The skin's picture and stored region, from the resources that the
// description names; none where it names none.
std::unique_ptr<FormShape> loadFormShape(HWND form, const FormShapeSettings& settings) {
  RgbPicture mask;
  if (!settings.maskResource.empty()) {
    mask = coloursOf(readBitmap(resourceData(win32::toWide(settings.maskResource).c_str())));
  }
  RgnData rgnData{0, 0, 0, 0};
  if (!settings.rgnDataResource.empty()) {
    rgnData = rgnDataOfStoredOutline(resourceData(win32::toWide(settings.rgnDataResource).c_str()));
  }
  // The outline was worked out from the picture and the mask colour when the
  // assets were made: it is applied as stored, only expanded to the layout
  // that the system reads.
  return std::make_unique<FormShape>(form, settings.placement, std::move(mask), std::move(rgnData));
}

bool overlaps(const Rect& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Form::Form(Application& application, const FormSettings& settings, const HandlerLookup& handlers)
    : application_(application),
      background_(solidBrush(settings.colour)),
      onCreate_(handlers(settings.onCreate)),
      onClose_(handlers(settings.onClose)) {
  const std::wstring className = win32::toWide(settings.className);
  registerClass(className, windowProcedure);
  RECT frame{0, 0, settings.clientWidth, settings.clientHeight};
  AdjustWindowRectEx(&frame, Style, FALSE, 0);
  // The taskbar and Alt+Tab name the window by its text: the application's
  // title, as every box of the application is captioned.
  window_ = UniqueWindow{CreateWindowExW(0, className.c_str(), win32::toWide(application.title()).c_str(),
                                         Style, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                                         nullptr, nullptr, GetModuleHandleW(nullptr), this)};
  if (window_.get() == nullptr) throw systemFailure("Cannot create the window " + settings.name);
  // The window's own icons, which the taskbar and Alt+Tab ask the window
  // for; shared icons, which nobody destroys.
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconW(instance, L"MAINICON")));
  SendMessageW(handle(), WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED)));

  for (const ControlSettings& control : settings.controls) {
    if (const auto* shape = std::get_if<FormShapeSettings>(&control)) {
      windowless_.push_back(loadFormShape(window_.get(), *shape));
    } else if (const auto* label = std::get_if<LabelSettings>(&control)) {
      windowless_.push_back(std::make_unique<Label>(*label));
    } else if (const auto* button = std::get_if<ShadowButtonSettings>(&control)) {
      auto made = std::make_unique<ShadowButton>(window_.get(), *button, handlers(button->onClick));
      buttons_.push_back(made.get());
      windowless_.push_back(std::move(made));
    } else if (const auto* combo = std::get_if<ComboBoxSettings>(&control)) {
      lists_.push_back(std::make_unique<ComboBox>(application_, window_.get(), *combo));
      ComboBox& list = *lists_.back();
      list.onTab = [this, &list](bool backwards) { moveFocus(list, backwards); };
      list.onAlt = [this] { showKeyboardCues(true); };
      list.onAccessKey = [this](wchar_t typed) { return pressAccessKey(typed); };
    }
  }
  for (const ControlSettings& control : settings.controls) {
    const auto* label = std::get_if<LabelSettings>(&control);
    if (label != nullptr && !label->focusControl.empty()) {
      list(label->focusControl).nameForAccessibility(win32::toWide(label->caption));
    }
  }
  if (!lists_.empty()) focused_ = lists_.front().get();
  // Access keys are underlined from the start only for a player who asked
  // Windows to show them always; for everyone else once Alt is pressed.
  BOOL cuesAlways = FALSE;
  SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cuesAlways, 0);
  showKeyboardCues(cuesAlways != FALSE);
  for (const auto& control : windowless_) control->loaded();
}

ComboBox& Form::list(std::string_view name) const {
  for (const auto& list : lists_) {
    if (list->name() == name) return *list;
  }
  throw Error("Window description: no list " + std::string{name});
}

void Form::create() {
  try {
    onCreate_();
  } catch (const std::exception& failure) {
    application_.showException(failure, handle());
  }
}

void Form::showCentred(int showCommand) {
  RECT frame{};
  GetWindowRect(handle(), &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle(), showCommand);
}

void Form::close() { onClose_(); }

LRESULT CALLBACK Form::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  try {
    return form->handleMessage(window, message, wParam, lParam);
  } catch (const std::exception& failure) {
    form->application_.showException(failure, window);
    return 0;
  }
}

LRESULT Form::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painting covers everything
    case WM_PAINT:
      paint();
      return 0;
    case WM_LBUTTONDOWN:
      leftPress(pointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (captured_ != nullptr) captured_->mouseMove(pointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      leftRelease();
      return 0;
    case WM_CAPTURECHANGED:
      if (captured_ != nullptr) std::exchange(captured_, nullptr)->captureLost();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE || focused_ == nullptr) break;
      SetFocus(focused_->handle());
      return 0;
    case WM_COMMAND:
      // The list that last had the focus gets it back when the window is active again.
      if (HIWORD(wParam) != CBN_SETFOCUS) break;
      for (const auto& list : lists_) {
        if (list->handle() == reinterpret_cast<HWND>(lParam)) focused_ = list.get();
      }
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (const HBRUSH brush = listColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_SYSKEYDOWN:
      if (wParam == VK_MENU) showKeyboardCues(true);
      break;
    case WM_SYSCHAR:
      if (pressAccessKey(static_cast<wchar_t>(wParam))) return 0;
      break;
    case WM_SYSCOMMAND:
      // Alt or F10 pressed and released alone asks for the menu bar. The
      // window has none, and the system menu's keyboard mode would take the
      // next key for itself: showing the access keys is all the press does.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) {
        showKeyboardCues(true);
        return 0;
      }
      break;
    case WM_UPDATEUISTATE:
      if (HIWORD(wParam) & UISF_HIDEACCEL) {
        if (LOWORD(wParam) == UIS_SET) showKeyboardCues(false);
        if (LOWORD(wParam) == UIS_CLEAR) showKeyboardCues(true);
      }
      break;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // A theme switched while Qorvel runs: every part takes its colours anew.
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_GETOBJECT:
      if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) break;
      if (const LRESULT answer = accessibleObject(wParam)) return answer;
      break;
    case PressButtonMessage:
      // A window that an open box disables takes no press, as it takes no click.
      if (wParam < buttons_.size() && IsWindowEnabled(window)) buttons_[wParam]->click();
      return 0;
    case WM_CLOSE:
      // Never the system's own destroy: the close decides when the program
      // ends, and not before the player has read an open box.
      if (!application_.putOffCloseWhileBoxOpen(window, Application::CloseRequest::Close)) close();
      return 0;
    case WM_QUERYENDSESSION:
      // Logging off waits, like any close, for the box the player is reading.
      return application_.putOffCloseWhileBoxOpen(window, Application::CloseRequest::LogOff) ? FALSE : TRUE;
    case WM_ENDSESSION:
      // A log-off that was called off leaves the player's Qorvel running.
      if (wParam == FALSE) application_.logOffCancelled();
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Draws the damaged area off-screen, the background and then each windowless
// control over what lies beneath it, and copies it to the screen in one piece.
void Form::paint() {
  const PaintScope painting{handle()};
  const RECT& area = painting.area();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;

  const MemoryDc memory{painting.dc()};
  const Bitmap picture{CreateCompatibleBitmap(painting.dc(), width, height)};
  if (picture.get() == nullptr) throw systemFailure("Cannot paint the window");
  const SelectedObject selected{memory.get(), picture.get()};
  SetViewportOrgEx(memory.get(), -area.left, -area.top, nullptr);

  FillRect(memory.get(), &area, background_.get());
  for (const auto& control : windowless_) {
    if (overlaps(control->bounds(), area)) control->paint(memory.get());
  }
  BitBlt(painting.dc(), area.left, area.top, width, height, memory.get(), area.left, area.top, SRCCOPY);
}

// The topmost windowless control under the point: the last created.
WindowlessControl* Form::controlAt(Point p) const {
  for (auto control = windowless_.rbegin(); control != windowless_.rend(); ++control) {
    if ((*control)->bounds().contains(p)) return control->get();
  }
  return nullptr;
}

void Form::leftPress(Point p) {
  WindowlessControl* control = controlAt(p);
  if (control == nullptr || !control->leftPress(p)) return;
  captured_ = control;
  SetCapture(handle());
}

void Form::leftRelease() {
  WindowlessControl* control = std::exchange(captured_, nullptr);
  if (control == nullptr) return;
  ReleaseCapture();
  control->leftRelease();
}

// Tab moves between the lists alone, in tab order, round and round.
void Form::moveFocus(const ComboBox& from, bool backwards) {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (lists_[i].get() != &from) continue;
    const std::size_t step = backwards ? lists_.size() - 1 : 1;
    lists_[(i + step) % lists_.size()]->focusWholeField();
    return;
  }
}

void Form::showKeyboardCues(bool shown) {
  for (ShadowButton* button : buttons_) button->showKeyboardCues(shown);
}

// Alt and a button's access key press it, whatever case the letter comes in.
bool Form::pressAccessKey(wchar_t typed) const {
  wchar_t key = typed;
  CharUpperBuffW(&key, 1);
  for (const ShadowButton* button : buttons_) {
    if (button->accessKey() != key) continue;
    button->click();
    return true;
  }
  return false;
}

LRESULT Form::accessibleObject(WPARAM wParam) const {
  IAccessible* standard = standardClientObject(handle());
  if (standard == nullptr) return 0;
  return (new FormAccessible(standard, handle(), buttons_, lists_, PressButtonMessage))->answer(wParam);
}

HBRUSH Form::listColours(HWND part, HDC dc) const {
  for (const auto& list : lists_) {
    if (const HBRUSH brush = list->colours(part, dc)) return brush;
  }
  return nullptr;
}

}  // namespace qorvel::gui
