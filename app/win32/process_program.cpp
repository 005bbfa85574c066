#include "app/win32/process_program.h"

#include "app/win32/system_library.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"

namespace qorvel::win32 {
namespace {

// Room for any path that a program can be started from, and then some.
constexpr DWORD PathRoom = MAX_PATH * 4;

// Looked up by name: an import of a function that Windows XP's kernel32
// lacks would keep Qorvel from starting there at all.
decltype(::QueryFullProcessImageNameW)* queryFullProcessImageName() {
  static const auto call = functionOf<decltype(::QueryFullProcessImageNameW)>(
      GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW");
  return call;
}

}  // namespace

std::optional<std::string> programPathByImageName(DWORD processId) {
  const auto query = queryFullProcessImageName();
  if (query == nullptr) return std::nullopt;
  const UniqueHandle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)};
  if (!process.valid()) return std::nullopt;
  wchar_t path[PathRoom];
  DWORD length = PathRoom;
  if (!query(process.get(), 0, path, &length)) return std::nullopt;
  return toUtf8({path, length});
}

std::optional<std::string> programPathByMainModule(DWORD processId) {
  // psapi is none of the DLLs that XP takes from its own folder in any
  // case: it is loaded from there by its full path.
  using ModuleFileName = DWORD WINAPI(HANDLE, HMODULE, LPWSTR, DWORD);
  static const auto moduleFileName =
      functionOf<ModuleFileName>(systemLibrary(L"psapi.dll"), "GetModuleFileNameExW");
  if (moduleFileName == nullptr) return std::nullopt;
  // XP has no limited query right: reading another process's module list
  // takes these two.
  const UniqueHandle process{OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId)};
  if (!process.valid()) return std::nullopt;
  wchar_t path[PathRoom];
  const DWORD length = moduleFileName(process.get(), nullptr, path, PathRoom);
  // A path that fills the room may have been cut short.
  if (length == 0 || length >= PathRoom - 1) return std::nullopt;
  return toUtf8({path, length});
}

std::optional<std::string> programPathOf(DWORD processId) {
  // Where the system has the call, it alone is asked: it needs only the
  // limited query right, which even an elevated Qorvel grants another one,
  // where reading its module list would be refused.
  return queryFullProcessImageName() != nullptr ? programPathByImageName(processId)
                                                : programPathByMainModule(processId);
}

}  // namespace qorvel::win32
