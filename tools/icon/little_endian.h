#pragma once
// Appends numbers to a byte vector least significant byte first, as the icon
// directory and the bitmap headers store them.

#include <cstdint>
#include <vector>

namespace qorvel::icon {

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void u8(std::uint32_t value) { out_.push_back(static_cast<std::uint8_t>(value)); }
  void u16(std::uint32_t value) {
    u8(value & 0xFF);
    u8(value >> 8 & 0xFF);
  }
  void u32(std::uint32_t value) {
    u16(value & 0xFFFF);
    u16(value >> 16);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace qorvel::icon
