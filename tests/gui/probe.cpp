// Reads, for the end-to-end tests, what the X server cannot tell: the state
// of Qorvel's controls and message boxes, and the system's own error texts.
// It runs in the same Wine prefix as Qorvel and sees only the windows of
// programs started from one game folder, so that tests running at the same
// time in the prefix never read each other's windows; FOLDER "*" sees every
// program's, for a program started by a path that Wine names otherwise.
//
//   probe system-text CODE   the system's text for CODE, as Qorvel's error
//                            messages end with it (win32::systemErrorText)
//   probe lists FOLDER       per list, top to bottom: "ITEMINDEX|FIELDTEXT"
//   probe box FOLDER         the open message box: its caption, its icon
//                            ("error icon", "information icon", ... or
//                            "no icon"), its buttons joined by "|", then
//                            its text as it stands
//   probe taskbar FOLDER     the main window as the taskbar sees it: its
//                            text, "owner" or "no owner", "button" when it
//                            gets a taskbar button, "minimise" when the
//                            button may minimise it
//   probe syscommand FOLDER minimise|restore
//                            what a click on the taskbar button sends; then
//                            prints "minimised" or "shown"
//   probe post FOLDER close|quit|end-session|end-session-cancelled|mark N
//                            what another program asks of the main window:
//                            posts WM_CLOSE, posts WM_QUIT to its thread,
//                            sends WM_QUERYENDSESSION and prints "agreed" or
//                            "refused" (and for a cancelled one then sends
//                            WM_ENDSESSION FALSE, as the system does when
//                            the log-off is called off), or posts a
//                            selection of item N to the lowest list, which
//                            shows once the messages posted before it were
//                            handled
//   probe foreground FOLDER  "foreground" when the main window is the one in
//                            front that takes the keys, else "background"
//   probe accessible FOLDER  the main window's parts as accessibility tools
//                            read them, one line per child of its client
//                            area: "ROLE|NAME|DEFAULT ACTION|SHORTCUT"
//   probe press FOLDER CHILD the default action of that child, as a screen
//                            reader does it
//   probe focus FOLDER       the part of the main window that has the
//                            keyboard focus: "list N" (the lists numbered
//                            from the top), "window", "elsewhere" (a box) or
//                            "none"; then what a screen reader reads of it
//                            when the focus moves there: "ROLE|NAME|VALUE"
//   probe hold FILE SIGNAL   stands in for the game holding FILE open with
//                            no sharing: opens it, prints "held", and lets
//                            it go once the file SIGNAL exists
//   probe wine-version       the version of the Wine that runs the probe,
//                            as its ntdll tells it ("10.0"); exit code 1
//                            where no Wine does
//   probe serve              answers the commands above, one per line of
//                            its input, their words separated by tabs, each
//                            answer followed by a line "answered CODE" with
//                            the exit code that the command would have had,
//                            until a line says "end"
//
// Input and output are UTF-8. Exit code 0 on success, 1 when nothing was
// found, 2 for a wrong command line.
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "app/gui/gdi.h"
#include "app/win32/system_error_text.h"
#include "app/win32/system_library.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"

namespace {

using qorvel::win32::toUtf8;
using qorvel::win32::UniqueHandle;

// Whether the output so far ends partway through a line.
bool lineOpen = false;

void print(const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
            &written, nullptr);
  if (!text.empty()) lineOpen = text.back() != '\n';
}

std::wstring lowerCase(std::wstring text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring imagePathOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const UniqueHandle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)};
  if (!process.valid()) return {};
  wchar_t path[MAX_PATH * 4];
  DWORD length = MAX_PATH * 4;
  if (!QueryFullProcessImageNameW(process.get(), 0, path, &length)) return {};
  return {path, length};
}

std::wstring classOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  return {name, static_cast<std::size_t>(std::max(length, 0))};
}

// WM_GETTEXT, since GetWindowTextW answers "" for another process's controls.
std::wstring textOf(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

// Message boxes are dialogs of this class; Qorvel's own window is not one.
constexpr wchar_t DialogClass[] = L"#32770";

struct Search {
  std::wstring folder;  // lower case, with its trailing backslash
  bool dialogs;         // message boxes, or every other window
  std::vector<HWND> found;
};

BOOL CALLBACK collectTopLevel(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  if (!IsWindowVisible(window) || (classOf(window) == DialogClass) != search.dialogs) return TRUE;
  if (search.folder == L"*\\" || lowerCase(imagePathOf(window)).starts_with(search.folder)) {
    search.found.push_back(window);
  }
  return TRUE;
}

BOOL CALLBACK collectChild(HWND window, LPARAM context) {
  reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  return TRUE;
}

// The visible ones only: a message box hides or removes the parts it does
// not use.
std::vector<HWND> childrenOf(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&children));
  std::erase_if(children, [](HWND child) { return !IsWindowVisible(child); });
  return children;
}

std::vector<HWND> topLevelWindows(const std::wstring& folder, bool dialogs) {
  Search search{lowerCase(folder), dialogs, {}};
  if (!search.folder.ends_with(L'\\')) search.folder += L'\\';
  EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int printSystemText(const wchar_t* codeText) {
  print(qorvel::win32::systemErrorText(static_cast<DWORD>(std::wcstoul(codeText, nullptr, 10))));
  return 0;
}

// Wine's ntdll exports its version; Windows' exports no such function.
int printWineVersion() {
  const auto version =
      qorvel::win32::functionOf<const char*()>(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
  if (version == nullptr) return 1;
  print(version());
  return 0;
}

// The form's lists, top to bottom.
std::vector<HWND> listsOf(HWND form) {
  std::vector<std::pair<LONG, HWND>> placed;
  for (HWND child : childrenOf(form)) {
    if (lowerCase(classOf(child)) != L"combobox") continue;
    RECT place;
    GetWindowRect(child, &place);
    placed.emplace_back(place.top, child);
  }
  std::sort(placed.begin(), placed.end());
  std::vector<HWND> lists;
  for (const auto& [top, list] : placed) lists.push_back(list);
  return lists;
}

int printLists(const std::wstring& folder) {
  std::vector<HWND> lists;
  for (HWND form : topLevelWindows(folder, false)) std::ranges::copy(listsOf(form), std::back_inserter(lists));
  if (lists.empty()) return 1;
  for (HWND list : lists) {
    const auto index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    print(std::to_string(index) + "|" + toUtf8(textOf(list)) + "\n");
  }
  return 0;
}

// Which of the system's icons a box shows, told by the colour that its
// static control shows on screen: the icon's handle is the box's process's
// own and cannot be drawn from here. The error icon is mostly red, the
// information icon blue, the warning icon yellow.
std::string iconName(HWND iconControl) {
  RECT area{};
  GetWindowRect(iconControl, &area);
  const qorvel::gui::WindowDc screen{nullptr};
  int red = 0, blue = 0, yellow = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF pixel = GetPixel(screen.get(), x, y);
      const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
      if (r > 150 && g < 100 && b < 100) ++red;
      if (b > 150 && r < 100) ++blue;
      if (r > 180 && g > 150 && b < 80) ++yellow;
    }
  }
  const int most = std::max({red, blue, yellow});
  if (most < 40) return "another icon";
  return most == red ? "error icon" : most == blue ? "information icon" : "warning icon";
}

int printBox(const std::wstring& folder) {
  const auto boxes = topLevelWindows(folder, true);
  if (boxes.size() != 1) return 1;
  std::string icon = "no icon";
  std::wstring buttons;
  std::wstring text;
  for (HWND child : childrenOf(boxes.front())) {
    const std::wstring childClass = lowerCase(classOf(child));
    if (childClass == L"button") {
      buttons += (buttons.empty() ? L"" : L"|") + textOf(child);
    } else if (childClass == L"static") {
      if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        if (SendMessageW(child, STM_GETICON, 0, 0) != 0) icon = iconName(child);
      } else {
        text += textOf(child);
      }
    }
  }
  print(toUtf8(textOf(boxes.front())) + "\n" + icon + "\n" +
        toUtf8(buttons) + "\n" + toUtf8(text));
  return 0;
}

// Qorvel's main window: its one visible top-level window that is no box.
HWND mainWindowOf(const std::wstring& folder) {
  const auto windows = topLevelWindows(folder, false);
  return windows.size() == 1 ? windows.front() : nullptr;
}

int printTaskbar(const std::wstring& folder) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  const bool owned = GetWindow(window, GW_OWNER) != nullptr;
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  // The shell's rule: a visible window that is unowned and no tool window,
  // or one that asks for a button.
  const bool button = (!owned && !(exStyle & WS_EX_TOOLWINDOW)) || (exStyle & WS_EX_APPWINDOW);
  const bool minimise = (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX);
  print(toUtf8(textOf(window)) + "\n" + (owned ? "owner" : "no owner") + "\n" +
        (button ? "button" : "no button") + "\n" + (minimise ? "minimise" : "no minimise"));
  return 0;
}

int printForeground(const std::wstring& folder) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  print(GetForegroundWindow() == window ? "foreground" : "background");
  return 0;
}

int sendSysCommand(const std::wstring& folder, const std::wstring& command) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  const WPARAM code = command == L"minimise" ? SC_MINIMIZE : SC_RESTORE;
  SendMessageW(window, WM_SYSCOMMAND, code, 0);
  print(IsIconic(window) ? "minimised" : IsWindowVisible(window) ? "shown" : "hidden");
  return 0;
}

int postRequest(const std::wstring& folder, const std::wstring& request, const wchar_t* item) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  if (request == L"close") return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if (request == L"quit") {
    return PostThreadMessageW(GetWindowThreadProcessId(window, nullptr), WM_QUIT, 0, 0) ? 0 : 1;
  }
  if (request == L"end-session" || request == L"end-session-cancelled") {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                             &answer)) {
      return 1;
    }
    if (request == L"end-session-cancelled" &&
        !SendMessageTimeoutW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr)) {
      return 1;
    }
    print(answer ? "agreed" : "refused");
    return 0;
  }
  if (request == L"mark" && item != nullptr) {
    const auto lists = listsOf(window);
    return !lists.empty() && PostMessageW(lists.back(), CB_SETCURSEL, std::wcstoul(item, nullptr, 10), 0) ? 0 : 1;
  }
  return 2;
}

// What accessibility tools read through a window's client object.
class ClientObject {
 public:
  explicit ClientObject(HWND window) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    void* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), &object))) {
      object_ = static_cast<IAccessible*>(object);
    }
  }
  ClientObject(const ClientObject&) = delete;
  ClientObject& operator=(const ClientObject&) = delete;
  ~ClientObject() {
    if (object_ != nullptr) object_->Release();
    CoUninitialize();
  }

  IAccessible* get() const { return object_; }

 private:
  IAccessible* object_ = nullptr;
};

VARIANT childId(long id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A text that an accessibility call gives, freed; what it failed with.
template <typename Call>
std::string accessibleText(Call call) {
  BSTR text = nullptr;
  const HRESULT result = call(&text);
  if (FAILED(result)) return "(failed " + std::to_string(static_cast<unsigned long>(result)) + ")";
  std::string read = text != nullptr ? toUtf8(text) : "";
  SysFreeString(text);
  return read;
}

std::string roleText(IAccessible& object, const VARIANT& child) {
  VARIANT role{};
  if (FAILED(object.get_accRole(child, &role)) || role.vt != VT_I4) return "(no role)";
  wchar_t text[100];
  const UINT length = GetRoleTextW(static_cast<DWORD>(role.lVal), text, 100);
  return toUtf8(std::wstring{text, length});
}

std::string describe(IAccessible& object, const VARIANT& child) {
  return roleText(object, child) + "|" +
         accessibleText([&](BSTR* text) { return object.get_accName(child, text); }) + "|" +
         accessibleText([&](BSTR* text) { return object.get_accDefaultAction(child, text); }) + "|" +
         accessibleText([&](BSTR* text) { return object.get_accKeyboardShortcut(child, text); });
}

int printAccessible(const std::wstring& folder) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  const ClientObject client{window};
  if (client.get() == nullptr) return 1;
  long count = 0;
  client.get()->get_accChildCount(&count);
  for (long id = 1; id <= count; ++id) {
    IDispatch* dispatch = nullptr;
    const HRESULT result = client.get()->get_accChild(childId(id), &dispatch);
    IAccessible* child = nullptr;
    if (result == S_OK && dispatch != nullptr) {
      dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
      dispatch->Release();
    }
    if (child != nullptr) {
      print(describe(*child, childId(CHILDID_SELF)) + "\n");
      child->Release();
    } else {
      print(describe(*client.get(), childId(id)) + "\n");
    }
  }
  return 0;
}

int pressAccessible(const std::wstring& folder, const wchar_t* id) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  const ClientObject client{window};
  if (client.get() == nullptr) return 1;
  return SUCCEEDED(client.get()->accDoDefaultAction(childId(std::wcstol(id, nullptr, 10)))) ? 0 : 1;
}

// The part that has the focus is found as a screen reader finds it: the
// system names the focus window in its focus event, and the reader asks
// that window for its client object.
int printFocus(const std::wstring& folder) {
  const HWND window = mainWindowOf(folder);
  if (window == nullptr) return 1;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) return 1;
  const HWND focus = thread.hwndFocus;
  if (focus == nullptr) {
    print("none");
    return 0;
  }
  std::string part = focus == window ? "window" : "elsewhere";
  const auto lists = listsOf(window);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (focus == lists[i] || IsChild(lists[i], focus)) part = "list " + std::to_string(i + 1);
  }
  const ClientObject focused{focus};
  if (focused.get() == nullptr) return 1;
  const VARIANT self = childId(CHILDID_SELF);
  print(part + "\n" + roleText(*focused.get(), self) + "|" +
        accessibleText([&](BSTR* text) { return focused.get()->get_accName(self, text); }) + "|" +
        accessibleText([&](BSTR* text) { return focused.get()->get_accValue(self, text); }));
  return 0;
}

// The game keeps its costume files open while it runs; no other program
// may open them meanwhile, as with share mode 0.
int holdFile(const wchar_t* path, const wchar_t* signal) {
  const UniqueHandle file{
      CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!file.valid()) return 1;
  print("held\n");
  while (GetFileAttributesW(signal) == INVALID_FILE_ATTRIBUTES) Sleep(50);
  return 0;
}

// One command with its words, as on the command line: the exit code.
int answer(const std::vector<std::wstring>& words) {
  const auto count = words.size();
  if (count == 1 && words[0] == L"wine-version") return printWineVersion();
  if (count < 2) return 2;
  const std::wstring& command = words[0];
  const auto word = [&](std::size_t i) { return words[i].c_str(); };
  if (command == L"hold") return count == 3 ? holdFile(word(1), word(2)) : 2;
  if (command == L"syscommand") return count == 3 ? sendSysCommand(word(1), word(2)) : 2;
  if (command == L"post" && (count == 3 || count == 4)) {
    return postRequest(word(1), word(2), count == 4 ? word(3) : nullptr);
  }
  if (command == L"press") return count == 3 ? pressAccessible(word(1), word(2)) : 2;
  if (count != 2) return 2;
  if (command == L"system-text") return printSystemText(word(1));
  if (command == L"lists") return printLists(word(1));
  if (command == L"box") return printBox(word(1));
  if (command == L"taskbar") return printTaskbar(word(1));
  if (command == L"accessible") return printAccessible(word(1));
  if (command == L"foreground") return printForeground(word(1));
  if (command == L"focus") return printFocus(word(1));
  return 2;
}

// The lines of the standard input, UTF-8, without their line ends.
class InputLines {
 public:
  bool next(std::string& line) {
    line.clear();
    for (;;) {
      if (position_ == filled_) {
        DWORD read = 0;
        if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer_, sizeof buffer_, &read, nullptr) ||
            read == 0) {
          return !line.empty();
        }
        position_ = 0;
        filled_ = read;
      }
      const char c = buffer_[position_++];
      if (c == '\n') return true;
      line += c;
    }
  }

 private:
  char buffer_[4096];
  DWORD position_ = 0;
  DWORD filled_ = 0;
};

std::vector<std::wstring> wordsOf(const std::wstring& line) {
  std::vector<std::wstring> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find(L'\t', start);
    words.push_back(line.substr(start, tab - start));
    if (tab == std::wstring::npos) return words;
    start = tab + 1;
  }
}

// Answers one command per line of its input until a line says "end", and
// ends each answer with a line of its own: "answered CODE". A case starts it
// once: under Wine a program's start costs more than most answers. The end
// is said, not just the input closed: every program that the case starts
// afterwards inherits the case's end of the pipe, and keeps it open.
int serve() {
  InputLines input;
  std::string line;
  while (input.next(line) && line != "end") {
    const int code = answer(wordsOf(qorvel::win32::toWide(line)));
    if (lineOpen) print("\n");
    print("answered " + std::to_string(code) + "\n");
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring{argv[1]} == L"serve") return serve();
  return answer(std::vector<std::wstring>(argv + 1, argv + argc));
}
