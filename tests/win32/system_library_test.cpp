#include "app/win32/system_library.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace qorvel::win32 {
namespace {

// planted_dll.dll lies beside this test program, as a stranger's DLL would
// lie beside Qorvel in the game folder. Its name is no system DLL's, so
// Wine's preference for its own DLLs plays no part.
TEST(SystemLibrary, ALoadByNameAfterTheCallSkipsTheProgramsFolder) {
  loadDllsFromTheSystemFolderOnly();
  EXPECT_EQ(LoadLibraryW(L"planted_dll.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  // It was there to be found: asked for by the program's folder, it loads.
  const HMODULE planted = LoadLibraryExW(L"planted_dll.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
  EXPECT_NE(planted, nullptr);
  if (planted != nullptr) FreeLibrary(planted);
}

TEST(SystemLibrary, IsTakenFromTheSystemFolder) {
  const HMODULE library = systemLibrary(L"oleacc.dll");
  ASSERT_NE(library, nullptr);
  wchar_t folder[MAX_PATH] = {};
  wchar_t path[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  GetModuleFileNameW(library, path, MAX_PATH);
  EXPECT_EQ(CompareStringOrdinal(path, static_cast<int>(wcslen(folder)), folder, -1, TRUE), CSTR_EQUAL);
  EXPECT_NE(functionOf<decltype(::LresultFromObject)>(library, "LresultFromObject"), nullptr);
  EXPECT_EQ(functionOf<void()>(library, "NoSuchFunction"), nullptr);
}

}  // namespace
}  // namespace qorvel::win32
