// Stands in for the game's matrix.exe in the demo folder. Each placeholder
// file names what it is on its first line, so the first costume file of
// each hero tells which model the game would now show.
#include <windows.h>

#include <string>
#include <string_view>

#include "app/win32/module_path.h"
#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"
#include "costumes/catalogue.h"

namespace {

using qorvel::win32::UniqueHandle;

std::string firstLine(const std::string& actorsPath, std::string_view fileName) {
  const std::wstring path = qorvel::win32::toWidePath(actorsPath + std::string{fileName});
  UniqueHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  char start[256];
  DWORD read = 0;
  if (!file.valid() || !ReadFile(file.get(), start, sizeof start, &read, nullptr)) {
    return "(" + std::string{fileName} + " cannot be read)";
  }
  const std::string text{start, read};
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::string actorsPath = qorvel::win32::executablePath();
  actorsPath.resize(actorsPath.rfind('\\') + 1);
  actorsPath += "actors\\";
  const std::string text = "Ghost wears: " + firstLine(actorsPath, qorvel::GhostFiles.costume(1)) +
                           "\nNiobe wears: " + firstLine(actorsPath, qorvel::NiobeFiles.costume(1));
  MessageBoxW(nullptr, qorvel::win32::toWide(text).c_str(), L"Enter the Matrix (stand-in)",
              MB_OK | MB_ICONINFORMATION);
  return 0;
}
