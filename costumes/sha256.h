#pragma once
// SHA-256 (FIPS 180-4), fed piece by piece as a copy's blocks pass. Uses the
// processor's SHA extensions where it has them, else portable code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qorvel {

using Sha256Digest = std::array<std::uint8_t, 32>;

namespace sha256 {

// Runs the compression function over whole 64-byte blocks.
using Compress = void (*)(std::uint32_t* state, const std::byte* blocks, std::size_t count);

void compressPortable(std::uint32_t* state, const std::byte* blocks, std::size_t count);
// Null where the processor lacks the SHA extensions or the build cannot use them.
Compress compressWithShaExtensions();
// The fastest that this processor runs.
Compress fastestCompress();

}  // namespace sha256

class Sha256 {
 public:
  explicit Sha256(sha256::Compress compress = sha256::fastestCompress());
  void update(std::span<const std::byte> data);
  // The digest of everything given; the object is then spent.
  Sha256Digest finish();

 private:
  static constexpr std::size_t BlockSize = 64;

  sha256::Compress compress_;
  std::array<std::uint32_t, 8> state_;
  std::array<std::byte, BlockSize> pending_{};
  std::size_t pendingSize_ = 0;
  std::uint64_t totalSize_ = 0;
};

// Lower-case hexadecimal, as sha256sum prints a digest.
std::string hexOf(const Sha256Digest& digest);

}  // namespace qorvel
