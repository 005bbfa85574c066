/*
 * Answers name, value and role for the control itself and passes queries about its child elements
 * to DelegatingAccessible. Name and role are fixed at construction.
 */
#include "app/gui/labelled_accessible.h"

#include "app/gui/window_text.h"

namespace qorvel::gui {
namespace {

// The type is checked first, because lVal holds a meaningful number only when the variant is
// VT_I4.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

HRESULT LabelledAccessible::get_accName(VARIANT child, BSTR* name) {
  if (!isSelf(child)) return DelegatingAccessible::get_accName(child, name);
  return accessibleText(name_.c_str(), name);
}

// Read at each call: the player changes the text while a reader looks on.
HRESULT LabelledAccessible::get_accValue(VARIANT child, BSTR* value) {
  if (!isSelf(child)) return DelegatingAccessible::get_accValue(child, value);
  return accessibleText(windowText(control_).c_str(), value);
}

HRESULT LabelledAccessible::get_accRole(VARIANT child, VARIANT* role) {
  if (!isSelf(child)) return DelegatingAccessible::get_accRole(child, role);
  if (role == nullptr) return E_POINTER;
  role->vt = VT_I4;
  role->lVal = role_;
  return S_OK;
}

}  // namespace qorvel::gui
