#pragma once
// The calls of oleacc.dll that the window's accessibility makes. oleacc is
// not one of the DLLs that Windows takes from its own folder in any case:
// as an import, the loader would look for it in the game folder first,
// before Qorvel could ask otherwise. So it is loaded from the system folder
// at the first call, when a screen reader first asks. Without it the calls
// fail as the system's would, and the window works on without names.

#include <windows.h>
#include <oleacc.h>

namespace qorvel::gui::oleacc {

LRESULT lresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object);
HRESULT createStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object);
HRESULT accessibleObjectFromWindow(HWND window, DWORD objectId, REFIID iid, void** object);

}  // namespace qorvel::gui::oleacc
