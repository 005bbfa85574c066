// Stands in for the game's matrix.exe in the demo folder. Each placeholder
// model file names its character on its first line, so the first costume
// file of each hero tells which character the game would now show.
#include <windows.h>

#include <string>

#include "app/win32/module_path.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"

namespace {

using qorvel::win32::UniqueHandle;

std::string firstLine(const std::string& actorsPath, const std::string& fileName) {
  const std::wstring path = qorvel::win32::toWidePath(actorsPath + fileName);
  UniqueHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  char start[256];
  DWORD read = 0;
  if (!file.valid() || !ReadFile(file.get(), start, sizeof start, &read, nullptr)) {
    return "(" + fileName + " cannot be read)";
  }
  const std::string text{start, read};
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::string actorsPath = qorvel::win32::executablePath();
  actorsPath.resize(actorsPath.rfind('\\') + 1);
  actorsPath += "actors\\";
  const std::string text = "Ghost wears: " + firstLine(actorsPath, "Ghost_Costume01.dcx") +
                           "\nNiobe wears: " + firstLine(actorsPath, "Niobe_Costume06.dcx");
  MessageBoxW(nullptr, qorvel::win32::toWide(text).c_str(), L"Enter the Matrix (stand-in)",
              MB_OK | MB_ICONINFORMATION);
  return 0;
}
