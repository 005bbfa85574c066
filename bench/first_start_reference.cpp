// The floor of a first start: placed in a game folder, it copies the
// heroes' 14 costume files from "actors" into "actors\reference\" with
// CopyFileW, as plainly as Windows allows, puts each copy on the disk as a
// kept original must be, takes the SHA-256 of each file's bytes (read again
// from the cache that the copy filled), reads for its SHA-256 each model
// file that has the size of a costume (as any start must, to keep no model's
// copy for an original: bench/run.sh gives every file one size, the worst
// case), and then shows the reference window.
#include <windows.h>

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>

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

// Read through one small buffer that stays in the processor's cache, as a
// copy's blocks pass: a buffer of the whole file, allocated, filled and
// freed for each file, took several times as long as the digest itself.
void digest(const std::wstring& path) {
  static std::array<std::byte, 64 * 1024> buffer;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  qorvel::Sha256 sha;
  DWORD read = 0;
  while (ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) && read > 0) {
    sha.update(std::span{buffer.data(), read});
  }
  CloseHandle(file);
  sha.finish();
}

std::uint64_t sizeOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring actors = self;
  actors = actors.substr(0, actors.rfind(L'\\') + 1) + L"actors\\";
  const std::wstring copies = actors + L"reference\\";
  CreateDirectoryW(copies.c_str(), nullptr);
  std::set<std::uint64_t> costumeSizes;
  const std::span<const std::string_view> heroes[] = {qorvel::GhostCostumes, qorvel::NiobeCostumes};
  for (const auto costumes : heroes) {
    for (const std::string_view name : costumes.subspan(1)) {
      copyToKeep(actors + wide(name), copies + wide(name));
      digest(actors + wide(name));
      costumeSizes.insert(sizeOf(actors + wide(name)));
    }
  }
  for (const std::string_view name : std::span{qorvel::ModelFiles}.subspan(1)) {
    if (costumeSizes.contains(sizeOf(actors + wide(name)))) digest(actors + wide(name));
  }
  return qorvel::bench::runReferenceWindow(instance);
}
