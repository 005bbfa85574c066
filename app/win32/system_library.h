#pragma once
// DLLs from the system folder alone. Qorvel lives in the game's folder,
// beside the game's own DLLs and mods' hooks: a DLL that Windows looked for
// there first could run as Qorvel, or break it.

#include <windows.h>

namespace qorvel::win32 {

// Has every DLL that the process loads from now on, by Qorvel or by the
// system's own code, taken from the system folder alone. Called first
// thing: the imports that the loader took before it are all DLLs that
// Windows takes from its own folder in any case.
void loadDllsFromTheSystemFolderOnly();

// A DLL of the system folder, loaded by its full path; null where it
// cannot be loaded.
HMODULE systemLibrary(const wchar_t* name);

// A function of a loaded DLL; null where the DLL lacks it.
template <class Function>
Function* functionOf(HMODULE library, const char* name) {
  if (library == nullptr) return nullptr;
  // GetProcAddress answers every function under one type; void (*)() is the
  // type that converts to any other.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace qorvel::win32
