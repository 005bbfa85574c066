/*
 * Stands in for the system's accessible object of a window part: it keeps its own reference count
 * and COM identity, and forwards the accessibility questions to the wrapped object. A subclass
 * overrides the questions it can answer better and lets the rest fall through. The object starts
 * with one reference, is handed out by answer, and deletes itself on the last Release, so it has
 * to be created with new.
 */
#include "app/gui/delegating_accessible.h"

#include "app/gui/oleacc.h"

namespace qorvel::gui {

// The order matters: the result is made while the creator's reference still holds the object.
// Release may delete it, so nothing of it is touched afterwards.
LRESULT DelegatingAccessible::answer(WPARAM wParam) {
  const LRESULT result = oleacc::lresultFromObject(__uuidof(IAccessible), wParam, this);
  Release();
  return result;
}

// The request is not forwarded, since a pointer to the wrapped object would bypass a subclass's
// answers. One pointer serves all three interfaces because IAccessible derives from IDispatch, and
// that from IUnknown.
HRESULT DelegatingAccessible::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// A plain increment, not an interlocked one: references must be taken and dropped on one thread.
ULONG DelegatingAccessible::AddRef() { return ++references_; }

ULONG DelegatingAccessible::Release() {
  const ULONG left = --references_;
  // The count is copied to left beforehand because references_ is gone after the delete.
  if (left == 0) delete this;
  return left;
}

HRESULT DelegatingAccessible::GetTypeInfoCount(UINT* count) { return standard_->GetTypeInfoCount(count); }

HRESULT DelegatingAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return standard_->GetTypeInfo(index, locale, info);
}

HRESULT DelegatingAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
  return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}

// The ids come from GetIDsOfNames, which asks the same standard object, so they match.
HRESULT DelegatingAccessible::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) {
  return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, wrongArgument);
}

// From here on the child numbers are the standard object's. A subclass that numbers children of
// its own must override each method that takes or returns one.
HRESULT DelegatingAccessible::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }
HRESULT DelegatingAccessible::get_accChildCount(long* count) { return standard_->get_accChildCount(count); }
HRESULT DelegatingAccessible::get_accChild(VARIANT child, IDispatch** object) {
  return standard_->get_accChild(child, object);
}
HRESULT DelegatingAccessible::get_accName(VARIANT child, BSTR* name) { return standard_->get_accName(child, name); }
HRESULT DelegatingAccessible::get_accValue(VARIANT child, BSTR* value) {
  return standard_->get_accValue(child, value);
}
HRESULT DelegatingAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return standard_->get_accDescription(child, description);
}
HRESULT DelegatingAccessible::get_accRole(VARIANT child, VARIANT* role) { return standard_->get_accRole(child, role); }
HRESULT DelegatingAccessible::get_accState(VARIANT child, VARIANT* state) {
  return standard_->get_accState(child, state);
}
HRESULT DelegatingAccessible::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }
HRESULT DelegatingAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic) {
  return standard_->get_accHelpTopic(helpFile, child, topic);
}
HRESULT DelegatingAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT DelegatingAccessible::get_accFocus(VARIANT* child) { return standard_->get_accFocus(child); }
HRESULT DelegatingAccessible::get_accSelection(VARIANT* children) { return standard_->get_accSelection(children); }
HRESULT DelegatingAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard_->get_accDefaultAction(child, action);
}
HRESULT DelegatingAccessible::accSelect(long how, VARIANT child) { return standard_->accSelect(how, child); }
HRESULT DelegatingAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  return standard_->accLocation(left, top, width, height, child);
}
HRESULT DelegatingAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return standard_->accNavigate(direction, start, end);
}
HRESULT DelegatingAccessible::accHitTest(long left, long top, VARIANT* child) {
  return standard_->accHitTest(left, top, child);
}
HRESULT DelegatingAccessible::accDoDefaultAction(VARIANT child) { return standard_->accDoDefaultAction(child); }
HRESULT DelegatingAccessible::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }
HRESULT DelegatingAccessible::put_accValue(VARIANT child, BSTR value) {
  return standard_->put_accValue(child, value);
}

// The caller owns the reference returned and normally passes it to a DelegatingAccessible, whose
// destructor releases it.
IAccessible* standardClientObject(HWND window) {
  void* object = nullptr;
  if (FAILED(oleacc::createStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), &object))) return nullptr;
  return static_cast<IAccessible*>(object);
}

// An empty text still gives an allocated string and S_OK; a null text yields no string and so
// reports E_OUTOFMEMORY.
HRESULT accessibleText(const wchar_t* text, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = SysAllocString(text);
  return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qorvel::gui
