// The yardstick for a first start: placed in a game folder, it copies the
// heroes' 14 costume files from "actors" into "actors\reference\" with
// CopyFileW, as plainly as Windows allows, and then shows the minimal
// window.
#include <windows.h>

#include <string>

#include "bench/minimal_window.h"
#include "costumes/catalogue.h"

namespace {

std::wstring wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring actors = self;
  actors = actors.substr(0, actors.rfind(L'\\') + 1) + L"actors\\";
  const std::wstring copies = actors + L"reference\\";
  CreateDirectoryW(copies.c_str(), nullptr);
  for (const std::string_view name : qorvel::GhostCostumes) {
    if (!name.empty()) CopyFileW((actors + wide(name)).c_str(), (copies + wide(name)).c_str(), FALSE);
  }
  for (const std::string_view name : qorvel::NiobeCostumes) {
    if (!name.empty()) CopyFileW((actors + wide(name)).c_str(), (copies + wide(name)).c_str(), FALSE);
  }
  return qorvel::bench::runMinimalWindow(instance);
}
