// A DLL that a stranger left where Windows might look: loaded, it only
// tells, adding "<its path> in <the program's path>" to planted-dll-loaded.txt
// beside itself.
#include <windows.h>

#include <string>

namespace {

std::string modulePath(HMODULE module) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(module, path, MAX_PATH);
  return path;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void*) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  std::string record = modulePath(self);
  const std::string report = record.substr(0, record.rfind('\\') + 1) + "planted-dll-loaded.txt";
  record += " in " + modulePath(nullptr) + "\n";
  const HANDLE file = CreateFileA(report.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return TRUE;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
  return TRUE;
}
