/*
 * Answers accessibility queries by sorting child ids into ranges: painted buttons first, then
 * lists, with 0 standing for the form itself. The private lookups make that split from the sizes
 * of the two spans, so both id ranges depend on how many buttons there are and in what order.
 * Details of a button come from its ShadowButton, while names, roles, states, places and actions
 * for other ids go to DelegatingAccessible. Pressing a button only queues a message to the form.
 */
#include "app/gui/form_accessible.h"

#include "app/gui/oleacc.h"

namespace qorvel::gui {
namespace {

void setNumber(VARIANT* result, long number) {
  result->vt = VT_I4;
  result->lVal = number;
}

// What a push button does, as accessibility tools announce it.
constexpr wchar_t PressAction[] = L"press";

}  // namespace

FormAccessible::FormAccessible(IAccessible* standard, HWND form, std::span<ShadowButton* const> buttons,
                               std::span<const std::unique_ptr<ComboBox>> lists, UINT pressMessage)
    : DelegatingAccessible(standard), form_(form), buttons_(buttons), lists_(lists), pressMessage_(pressMessage) {}

// With 3 buttons, ids 1 to 3 give indexes 0 to 2. The test for values below 1 turns away
// CHILDID_SELF, which is 0 and would otherwise wrap round to a huge index.
std::optional<std::size_t> FormAccessible::buttonOf(const VARIANT& child) const {
  if (child.vt != VT_I4 || child.lVal < 1 || static_cast<std::size_t>(child.lVal) > buttons_.size()) return {};
  return static_cast<std::size_t>(child.lVal) - 1;
}

HWND FormAccessible::listOf(const VARIANT& child) const {
  if (child.vt != VT_I4 || child.lVal < 1) return nullptr;
  const auto number = static_cast<std::size_t>(child.lVal);
  if (number <= buttons_.size() || number > buttons_.size() + lists_.size()) return nullptr;
  // With 3 buttons and 2 lists, ids 4 and 5 get here, and id 4 gives 4 - 3 - 1 = 0, the first
  // list.
  return lists_[number - buttons_.size() - 1]->handle();
}

HRESULT FormAccessible::get_accChildCount(long* count) {
  if (count == nullptr) return E_POINTER;
  *count = static_cast<long>(buttons_.size() + lists_.size());
  return S_OK;
}

HRESULT FormAccessible::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (buttonOf(child)) return S_FALSE;  // a button is no object of its own
  const HWND list = listOf(child);
  // CHILDID_SELF ends here too, as do ids past the last list and variants that are not VT_I4.
  if (list == nullptr) return E_INVALIDARG;
  return oleacc::accessibleObjectFromWindow(list, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IDispatch),
                                            reinterpret_cast<void**>(object));
}

HRESULT FormAccessible::get_accName(VARIANT child, BSTR* name) {
  const auto button = buttonOf(child);
  if (!button) return DelegatingAccessible::get_accName(child, name);
  return accessibleText(buttons_[*button]->name().c_str(), name);
}

HRESULT FormAccessible::get_accRole(VARIANT child, VARIANT* role) {
  if (!buttonOf(child)) return DelegatingAccessible::get_accRole(child, role);
  if (role == nullptr) return E_POINTER;
  setNumber(role, ROLE_SYSTEM_PUSHBUTTON);
  return S_OK;
}

HRESULT FormAccessible::get_accState(VARIANT child, VARIANT* state) {
  if (!buttonOf(child)) return DelegatingAccessible::get_accState(child, state);
  if (state == nullptr) return E_POINTER;
  setNumber(state, 0);  // no state bit: a button at rest, not focusable
  return S_OK;
}

HRESULT FormAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  const auto button = buttonOf(child);
  if (!button) return DelegatingAccessible::get_accKeyboardShortcut(child, shortcut);
  const wchar_t key = buttons_[*button]->accessKey();
  // A key of 0 means the button has no access key, which is reported as S_FALSE with a null
  // string.
  if (key == 0) {
    if (shortcut != nullptr) *shortcut = nullptr;
    return S_FALSE;
  }
  wchar_t altAndKey[] = L"Alt+?";
  // Index 4 is the question mark, after the four characters of "Alt+", so the key S gives "Alt+S".
  // The array is a local copy, so each call can write to it.
  altAndKey[4] = key;
  return accessibleText(altAndKey, shortcut);
}

HRESULT FormAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (!buttonOf(child)) return DelegatingAccessible::get_accDefaultAction(child, action);
  return accessibleText(PressAction, action);
}

HRESULT FormAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  const auto button = buttonOf(child);
  if (!button) return DelegatingAccessible::accLocation(left, top, width, height, child);
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  const Rect bounds = buttons_[*button]->bounds();
  POINT corner{bounds.left, bounds.top};
  // The bounds are in client coordinates but the caller expects screen ones. Only the corner is
  // converted, since width and height are differences that a shift leaves alone.
  ClientToScreen(form_, &corner);
  *left = corner.x;
  *top = corner.y;
  *width = bounds.right - bounds.left;
  *height = bounds.bottom - bounds.top;
  return S_OK;
}

HRESULT FormAccessible::accHitTest(long left, long top, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  POINT point{left, top};
  ScreenToClient(form_, &point);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->bounds().contains({point.x, point.y})) {
      setNumber(child, static_cast<long>(i + 1));
      return S_OK;
    }
  }
  // The base gets the original screen coordinates, not the converted point.
  return DelegatingAccessible::accHitTest(left, top, child);
}

HRESULT FormAccessible::accDoDefaultAction(VARIANT child) {
  const auto button = buttonOf(child);
  if (!button) return DelegatingAccessible::accDoDefaultAction(child);
  // The message carries the index from 0, not the child id. S_OK means only that the message was
  // queued.
  return PostMessageW(form_, pressMessage_, *button, 0) ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

}  // namespace qorvel::gui
