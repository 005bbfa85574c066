#include "app/window_rules/form_shape_rules.h"

#include "costumes/errors.h"

namespace qorvel {
namespace {

constexpr std::uint64_t HeaderSize = 32;
constexpr std::uint64_t RectangleType = 1;
constexpr std::uint64_t RectSize = 16;

std::uint64_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint64_t{bytes[at]} | std::uint64_t{bytes[at + 1]} << 8 | std::uint64_t{bytes[at + 2]} << 16 |
         std::uint64_t{bytes[at + 3]} << 24;
}

[[noreturn]] void damaged() { throw Error(StoredRegionDamaged); }

}  // namespace

std::span<const std::uint8_t> storedRegion(std::span<const std::uint8_t> rgnData) {
  if (rgnData.size() < 4) damaged();
  const std::span<const std::uint8_t> region = rgnData.subspan(4);
  if (u32At(rgnData, 0) != region.size()) damaged();
  if (region.empty()) return region;
  if (region.size() < HeaderSize) damaged();
  const std::uint64_t count = u32At(region, 8);
  if (u32At(region, 0) != HeaderSize || u32At(region, 4) != RectangleType ||
      u32At(region, 12) != RectSize * count || region.size() != HeaderSize + RectSize * count) {
    damaged();
  }
  return region;
}

}  // namespace qorvel
