#include "app/gui/labelled_accessible.h"

namespace qorvel::gui {

HRESULT LabelledAccessible::get_accName(VARIANT child, BSTR* name) {
  if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return DelegatingAccessible::get_accName(child, name);
  return accessibleText(name_.c_str(), name);
}

HRESULT LabelledAccessible::get_accRole(VARIANT child, VARIANT* role) {
  if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return DelegatingAccessible::get_accRole(child, role);
  if (role == nullptr) return E_POINTER;
  role->vt = VT_I4;
  role->lVal = role_;
  return S_OK;
}

}  // namespace qorvel::gui
