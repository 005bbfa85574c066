#pragma once
#include <cstdint>

#include "costumes/sha256.h"

namespace qorvel {

// What a file's bytes are, as far as any check needs to know.
struct Fingerprint {
  std::uint64_t size = 0;
  Sha256Digest digest{};
  bool operator==(const Fingerprint&) const = default;
};

}  // namespace qorvel
