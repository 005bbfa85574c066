#include "app/gui/combo_box.h"

#include <commctrl.h>

#include "app/gui/labelled_accessible.h"
#include "app/gui/look.h"
#include "app/gui/system_failure.h"
#include "app/gui/window_text.h"
#include "app/window_rules/auto_complete.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

ComboBox::ComboBox(Application& application, HWND form, const ComboBoxSettings& settings)
    : application_(application),
      settings_(settings),
      font_(makeFont(settings.font)),
      background_(solidBrush(settings.colour)) {
  const Placement& p = settings.placement;
  window_ = CreateWindowExW(0, WC_COMBOBOXW, nullptr,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                            p.left, p.top, p.width, p.height, form, nullptr, nullptr, nullptr);
  if (window_ == nullptr) throw systemFailure("Cannot create the list " + settings.name);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  for (const std::string& item : settings.items) {
    SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::toWide(item).c_str()));
  }
  SendMessageW(window_, CB_SETMINVISIBLE, static_cast<WPARAM>(settings.dropDownCount), 0);
  // The field shows its text while no item is selected.
  SetWindowTextW(window_, win32::toWide(settings.text).c_str());
  fitClosedHeight();

  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(window_, &parts);
  field_ = parts.hwndItem;
  openedList_ = parts.hwndList;
  SetWindowSubclass(field_, fieldProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
  SetWindowSubclass(window_, listProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

int ComboBox::itemIndex() const { return static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0)); }

void ComboBox::focusWholeField() const {
  SetFocus(window_);
  SendMessageW(field_, EM_SETSEL, 0, -1);
}

// The closed list is as high as the description says, whatever height the
// substitute font gives its field. What the field's height includes differs
// between systems (Wine adds 2 pixels to what it is given), so a second try
// corrects the first.
void ComboBox::fitClosedHeight() {
  auto field = SendMessageW(window_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    RECT closed{};
    GetWindowRect(window_, &closed);
    const int off = settings_.placement.height - (closed.bottom - closed.top);
    if (off == 0) return;
    field += off;
    SendMessageW(window_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  }
}

HBRUSH ComboBox::colours(HWND part, HDC dc) const {
  if (part != window_ && part != field_ && part != openedList_) return nullptr;
  const PartColours colours = listColours(settings_, currentContrast());
  SetTextColor(dc, colourRef(colours.text));
  SetBkColor(dc, colourRef(colours.background));
  const HBRUSH system = systemBrush(colours.background);
  return system != nullptr ? system : background_.get();
}

// The list's own window and its field, which has the focus while the list
// has it, answer accessibility tools with its label's name and the text the
// field shows: a screen reader names the list when the focus moves in.
LRESULT ComboBox::accessibleObject(HWND part, long role, WPARAM wParam) const {
  if (accessibleName_.empty()) return 0;
  IAccessible* standard = standardClientObject(part);
  if (standard == nullptr) return 0;
  return (new LabelledAccessible(standard, part, accessibleName_, role))->answer(wParam);
}

LRESULT CALLBACK ComboBox::listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, listProcedure, 0);
  if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
    const auto& combo = *reinterpret_cast<const ComboBox*>(self);
    if (const LRESULT answer = combo.accessibleObject(list, ROLE_SYSTEM_COMBOBOX, wParam)) return answer;
  }
  return DefSubclassProc(list, message, wParam, lParam);
}

LRESULT CALLBACK ComboBox::fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(field, fieldProcedure, 0);
  auto& list = *reinterpret_cast<ComboBox*>(self);
  try {
    return list.fieldMessage(message, wParam, lParam);
  } catch (const std::exception& failure) {
    list.application_.showException(failure, GetAncestor(field, GA_ROOT));
    return 0;
  }
}

LRESULT ComboBox::fieldMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_TAB) {
        onTab(GetKeyState(VK_SHIFT) < 0);
        return 0;
      }
      break;
    case WM_SYSKEYDOWN:
      if (wParam == VK_MENU) onAlt();
      break;
    case WM_SYSCHAR:
      if (onAccessKey(static_cast<wchar_t>(wParam))) return 0;
      break;
    case WM_GETOBJECT:
      if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) break;
      if (const LRESULT answer = accessibleObject(field_, ROLE_SYSTEM_TEXT, wParam)) return answer;
      break;
    case WM_CHAR:
      if (wParam == L'\t') return 0;
      if (wParam >= L' ' && wParam != 0x7F && completeTyping(static_cast<wchar_t>(wParam))) return 0;
      break;
  }
  return DefSubclassProc(field_, message, wParam, lParam);
}

// Chooses the first item that begins with what the field holds once the
// character goes in, and shows the rest of its name highlighted.
bool ComboBox::completeTyping(wchar_t typed) {
  DWORD start = 0, end = 0;
  SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  std::wstring text = windowText(field_);
  if (start < end) text.resize(start);
  text += typed;
  const auto completion = qorvel::completeTyping(win32::toUtf8(text), settings_.items);
  if (!completion) return false;

  const std::wstring shown = win32::toWide(completion->fieldText);
  SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(completion->itemIndex), 0);
  SetWindowTextW(field_, shown.c_str());
  SendMessageW(field_, EM_SETSEL, text.size(), static_cast<LPARAM>(shown.size()));
  return true;
}

}  // namespace qorvel::gui
