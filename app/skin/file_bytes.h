#pragma once
// Whole files as bytes, for the asset generators and the tests that check
// the committed assets. The program itself never reads the skin from a file.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qorvel {

class FileBytesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace qorvel
