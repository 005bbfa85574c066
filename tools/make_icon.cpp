// Writes the program's icon file: make_icon <path of qorvel.ico>.
#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/icon/ico_file.h"
#include "tools/icon/qorvel_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon <output .ico path>\n");
    return 2;
  }
  try {
    const auto file = qorvel::icon::encodeIco(qorvel::icon::qorvelIconEntries());
    std::ofstream out{argv[1], std::ios::binary | std::ios::trunc};
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
