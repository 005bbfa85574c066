/*
 * Reads and writes whole files in binary mode, so that no line ending is translated, and reports
 * failures as FileBytesError with the path.
 */
#include "app/skin/file_bytes.h"

#include <fstream>
#include <iterator>

namespace qorvel {

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw FileBytesError("Cannot open file \"" + path + "\"");
  }
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) {
    throw FileBytesError("Cannot read file \"" + path + "\"");
  }
  return bytes;
}

void writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // An existing file is emptied on opening, so a write that fails later does not leave the old
  // contents.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    throw FileBytesError("Cannot create file \"" + path + "\"");
  }
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a failure at that point shows in the check below;
  // the destructor would not report it.
  out.close();
  if (!out) {
    throw FileBytesError("Cannot write file \"" + path + "\"");
  }
}

}  // namespace qorvel
