#include "app/win32/system_library.h"

#include <string>

namespace qorvel::win32 {

void loadDllsFromTheSystemFolderOnly() {
  // Looked up by name: a Windows 7 without its 2011 loader update lacks it,
  // and Qorvel must still start there. That Windows can only be kept from
  // looking in the current folder.
  const auto setDefaultDllDirectories = functionOf<BOOL WINAPI(DWORD)>(
      GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (setDefaultDllDirectories == nullptr ||
      !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    SetDllDirectoryW(L"");
  }
}

HMODULE systemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring{folder, length} + L"\\" + name;
  return LoadLibraryW(path.c_str());
}

}  // namespace qorvel::win32
