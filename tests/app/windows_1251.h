/*
 * Lets tests compare Windows-1251 constants with UTF-8 literals, and fails the running test when
 * iconv reports an error.
 */
#pragma once
// Windows-1251 bytes as UTF-8, as the system's conversion shows them.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

namespace qorvel {

inline std::string fromWindows1251(std::string_view bytes) {
  iconv_t converter = iconv_open("UTF-8", "CP1251");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::string input{bytes};
  std::string output(bytes.size() * 2, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  EXPECT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<std::size_t>(-1));
  iconv_close(converter);
  // iconv lowers outLeft by what it wrote: 10 ASCII bytes leave 10 of the 20 unused, and the
  // result is 10 long.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace qorvel
