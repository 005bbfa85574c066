// The floor of a first start: placed in a game folder, it copies the
// heroes' 14 costume files from "actors" into "actors\reference\" with
// CopyFileW, as plainly as Windows allows, puts each copy on the disk as a
// kept original must be, takes the SHA-256 of each file's bytes (read into
// memory from the cache that the copy filled), and then shows the
// reference window.
#include <windows.h>

#include <string>
#include <vector>

#include "bench/reference_window.h"
#include "costumes/catalogue.h"
#include "costumes/sha256.h"

namespace {

std::wstring wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

void copyToKeep(const std::wstring& source, const std::wstring& copy) {
  CopyFileW(source.c_str(), copy.c_str(), FALSE);
  const HANDLE file = CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  FlushFileBuffers(file);
  CloseHandle(file);
}

void digest(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  std::vector<std::byte> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  qorvel::Sha256 sha;
  sha.update(bytes);
  sha.finish();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring actors = self;
  actors = actors.substr(0, actors.rfind(L'\\') + 1) + L"actors\\";
  const std::wstring copies = actors + L"reference\\";
  CreateDirectoryW(copies.c_str(), nullptr);
  for (const std::string_view name : qorvel::GhostCostumes) {
    if (!name.empty()) {
      copyToKeep(actors + wide(name), copies + wide(name));
      digest(actors + wide(name));
    }
  }
  for (const std::string_view name : qorvel::NiobeCostumes) {
    if (!name.empty()) {
      copyToKeep(actors + wide(name), copies + wide(name));
      digest(actors + wide(name));
    }
  }
  return qorvel::bench::runReferenceWindow(instance);
}
