/*
 * Forwards accessibility calls to functions looked up by name in a DLL that is loaded on first
 * use. Each wrapper keeps the pointer it found in a function static, so later calls skip the
 * lookup; a null result is kept too and is not tried again.
 */
#include "app/gui/oleacc.h"

#include "app/win32/system_library.h"

namespace qorvel::gui::oleacc {
namespace {

HMODULE library() {
  static const HMODULE loaded = win32::systemLibrary(L"oleacc.dll");
  return loaded;
}

}  // namespace

LRESULT lresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object) {
  static const auto call = win32::functionOf<decltype(::LresultFromObject)>(library(), "LresultFromObject");
  // E_FAIL stays negative when widened to LRESULT, so the caller can tell it from a success by its
  // sign.
  return call != nullptr ? call(iid, wParam, object) : static_cast<LRESULT>(E_FAIL);
}

HRESULT createStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object) {
  static const auto call =
      win32::functionOf<decltype(::CreateStdAccessibleObject)>(library(), "CreateStdAccessibleObject");
  return call != nullptr ? call(window, objectId, iid, object) : E_FAIL;
}

HRESULT accessibleObjectFromWindow(HWND window, DWORD objectId, REFIID iid, void** object) {
  static const auto call =
      win32::functionOf<decltype(::AccessibleObjectFromWindow)>(library(), "AccessibleObjectFromWindow");
  return call != nullptr ? call(window, objectId, iid, object) : E_FAIL;
}

}  // namespace qorvel::gui::oleacc
