#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/win32/utf.h"
#include "tests/tools/icon_file_reading.h"
#include "tests/win32/game_folder.h"

namespace qorvel::win32 {
namespace {

using icon::testing::Bytes;

// The build's files, given by their paths on the build machine, which
// Wine's drive Z: shows.
std::string onDriveZ(std::string path) {
  for (char& c : path) c = c == '/' ? '\\' : c;
  return "Z:" + path;
}

struct ModuleFreer {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using DataFile = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;
struct IconDestroyer {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;
struct BitmapDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

Bytes bytesAt(const Bytes& bytes, std::size_t at, std::size_t count) {
  const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
  return Bytes(from, from + static_cast<std::ptrdiff_t>(count));
}

Bytes resourceOf(HMODULE module, const wchar_t* name, const wchar_t* type) {
  const HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return {};
  const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
  return Bytes(data, data + SizeofResource(module, found));
}

// The width of the icon that the system makes of one image.
int widthOfIconMadeFrom(Bytes image) {
  const UniqueIcon icon{CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                                 0x00030000, 0, 0, LR_DEFAULTCOLOR)};
  if (!icon) return 0;
  ICONINFO info{};
  if (!GetIconInfo(icon.get(), &info)) return 0;
  const UniqueBitmap colour{info.hbmColor};
  const UniqueBitmap mask{info.hbmMask};
  BITMAP bitmap{};
  if (!colour || GetObjectW(colour.get(), sizeof bitmap, &bitmap) == 0) return 0;
  return bitmap.bmWidth;
}

// The resource compiler turns the icon file into a group that lists the
// images and one resource for each image: the program must carry every
// image of the committed file, unchanged, and the system must read each.
TEST(ProgramIcon, CarriesEveryImageOfTheIconFileAndTheSystemReadsEach) {
  const std::string iconFile = testing::readFile(onDriveZ(QORVEL_ICON_FILE));
  const Bytes file(iconFile.begin(), iconFile.end());
  const auto directory = icon::testing::directoryOf(file);
  ASSERT_FALSE(directory.empty());

  const DataFile program{LoadLibraryExW(toWide(onDriveZ(QORVEL_PROGRAM)).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
  ASSERT_TRUE(program) << "cannot open the program, error " << GetLastError();
  const Bytes group = resourceOf(program.get(), L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u) << "no icon group MAINICON";
  ASSERT_EQ(icon::testing::littleEndianAt(group, 4, 2), directory.size());
  ASSERT_EQ(group.size(), 6 + 14 * directory.size());

  for (std::size_t i = 0; i < directory.size(); ++i) {
    const std::size_t at = 6 + 14 * i;
    // Width to image size are the file's directory entry, byte for byte.
    EXPECT_TRUE(bytesAt(group, at, 12) == bytesAt(file, 6 + 16 * i, 12)) << "entry " << i;
    const auto id = static_cast<WORD>(icon::testing::littleEndianAt(group, at + 12, 2));
    const Bytes image = resourceOf(program.get(), MAKEINTRESOURCEW(id), RT_ICON);
    EXPECT_TRUE(image == icon::testing::imageOf(file, directory[i])) << "image " << i << " differs from the file's";
    const int size = directory[i].width == 0 ? 256 : static_cast<int>(directory[i].width);
    EXPECT_EQ(widthOfIconMadeFrom(image), size) << "image " << i;
  }
}

}  // namespace
}  // namespace qorvel::win32
