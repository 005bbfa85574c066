#include "costumes/sha256.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define QORVEL_SHA256_X86 1
#endif

namespace qorvel {
namespace sha256 {
namespace {

constexpr std::array<std::uint32_t, 8> InitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

alignas(16) constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

std::uint32_t rotateRight(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

std::uint32_t bigEndianWord(const std::byte* p) {
  return std::to_integer<std::uint32_t>(p[0]) << 24 | std::to_integer<std::uint32_t>(p[1]) << 16 |
         std::to_integer<std::uint32_t>(p[2]) << 8 | std::to_integer<std::uint32_t>(p[3]);
}

}  // namespace


void compressPortable(std::uint32_t* state, const std::byte* blocks, std::size_t count) {
  for (; count > 0; --count, blocks += 64) {
    std::array<std::uint32_t, 64> w;
    for (int t = 0; t < 16; ++t) w[t] = bigEndianWord(blocks + 4 * t);
    for (int t = 16; t < 64; ++t) {
      const std::uint32_t s0 = rotateRight(w[t - 15], 7) ^ rotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
      const std::uint32_t s1 = rotateRight(w[t - 2], 17) ^ rotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
      w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int t = 0; t < 64; ++t) {
      const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
      const std::uint32_t choice = (e & f) ^ (~e & g);
      const std::uint32_t t1 = h + s1 + choice + RoundConstants[t] + w[t];
      const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
      const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + s0 + majority;
    }
    state[0] += a, state[1] += b, state[2] += c, state[3] += d;
    state[4] += e, state[5] += f, state[6] += g, state[7] += h;
  }
}

#ifdef QORVEL_SHA256_X86
namespace {

#define QORVEL_SHA_TARGET __attribute__((target("sha,sse4.1")))
// 32-bit Windows promises a function only a 4-byte-aligned stack, and enters
// its callbacks (the window procedure, where a click's work runs) with
// whatever its own code left; GCC places SSE operands on the stack as if
// every function were entered 16-byte aligned. A function that runs SSE and
// is called from plain code realigns its stack on entry.
#define QORVEL_REALIGNS_STACK __attribute__((force_align_arg_pointer))

// Four words of a block, as the big-endian numbers they are.
QORVEL_SHA_TARGET inline __attribute__((always_inline)) __m128i wordsAt(const std::byte* at, __m128i byteSwap) {
  return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), byteSwap);
}

// Four rounds on the message words w, which hold four words of the schedule.
QORVEL_SHA_TARGET inline __attribute__((always_inline)) void fourRounds(__m128i w, int step, __m128i& abef,
                                                                       __m128i& cdgh) {
  __m128i input =
      _mm_add_epi32(w, _mm_load_si128(reinterpret_cast<const __m128i*>(RoundConstants.data() + 4 * step)));
  cdgh = _mm_sha256rnds2_epu32(cdgh, abef, input);
  input = _mm_shuffle_epi32(input, 0x0E);
  abef = _mm_sha256rnds2_epu32(abef, cdgh, input);
}

// The next four words of the schedule, from the sixteen before them, oldest
// first; they take the oldest's place.
QORVEL_SHA_TARGET inline __attribute__((always_inline)) __m128i nextWords(__m128i oldest, __m128i old,
                                                                         __m128i recent, __m128i latest) {
  const __m128i w = _mm_add_epi32(_mm_sha256msg1_epu32(oldest, old), _mm_alignr_epi8(latest, recent, 4));
  return _mm_sha256msg2_epu32(w, latest);
}

QORVEL_SHA_TARGET QORVEL_REALIGNS_STACK void compressX86(std::uint32_t* state, const std::byte* blocks,
                                                         std::size_t count) {
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  // The instructions keep the working state as ABEF and CDGH.
  const __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

  for (; count > 0; --count, blocks += 64) {
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;
    __m128i w0 = wordsAt(blocks, byteSwap), w1 = wordsAt(blocks + 16, byteSwap);
    __m128i w2 = wordsAt(blocks + 32, byteSwap), w3 = wordsAt(blocks + 48, byteSwap);
    fourRounds(w0, 0, abef, cdgh);
    fourRounds(w1, 1, abef, cdgh);
    fourRounds(w2, 2, abef, cdgh);
    fourRounds(w3, 3, abef, cdgh);
    for (int step = 4; step < 16; step += 4) {
      w0 = nextWords(w0, w1, w2, w3);
      fourRounds(w0, step, abef, cdgh);
      w1 = nextWords(w1, w2, w3, w0);
      fourRounds(w1, step + 1, abef, cdgh);
      w2 = nextWords(w2, w3, w0, w1);
      fourRounds(w2, step + 2, abef, cdgh);
      w3 = nextWords(w3, w0, w1, w2);
      fourRounds(w3, step + 3, abef, cdgh);
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }

  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

bool processorHasShaExtensions() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const bool sse41 = (ecx & bit_SSE4_1) != 0;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
  return sse41 && (ebx & bit_SHA) != 0;
}

}  // namespace
#endif

Compress compressWithShaExtensions() {
#ifdef QORVEL_SHA256_X86
  if (processorHasShaExtensions()) return &compressX86;
#endif
  return nullptr;
}

Compress fastestCompress() {
  static const Compress fastest = [] {
    const Compress extensions = compressWithShaExtensions();
    return extensions != nullptr ? extensions : &compressPortable;
  }();
  return fastest;
}

}  // namespace sha256

Sha256::Sha256(sha256::Compress compress) : compress_(compress), state_(sha256::InitialState) {}

void Sha256::update(std::span<const std::byte> data) {
  totalSize_ += data.size();
  if (pendingSize_ > 0) {
    const std::size_t part = std::min(data.size(), BlockSize - pendingSize_);
    std::memcpy(pending_.data() + pendingSize_, data.data(), part);
    pendingSize_ += part;
    data = data.subspan(part);
    if (pendingSize_ < BlockSize) return;
    compress_(state_.data(), pending_.data(), 1);
    pendingSize_ = 0;
  }
  const std::size_t whole = data.size() / BlockSize;
  if (whole > 0) compress_(state_.data(), data.data(), whole);
  data = data.subspan(whole * BlockSize);
  std::memcpy(pending_.data(), data.data(), data.size());
  pendingSize_ = data.size();
}

Sha256Digest Sha256::finish() {
  // The padding: a one bit, zeros, then the message's length in bits.
  const std::uint64_t bits = totalSize_ * 8;
  std::array<std::byte, 2 * BlockSize> tail{};
  std::memcpy(tail.data(), pending_.data(), pendingSize_);
  tail[pendingSize_] = std::byte{0x80};
  const std::size_t tailSize = pendingSize_ + 9 <= BlockSize ? BlockSize : 2 * BlockSize;
  for (int i = 0; i < 8; ++i) {
    tail[tailSize - 1 - static_cast<std::size_t>(i)] = static_cast<std::byte>(bits >> (8 * i));
  }
  compress_(state_.data(), tail.data(), tailSize / BlockSize);

  Sha256Digest digest;
  for (std::size_t i = 0; i < state_.size(); ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      digest[4 * i + j] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * j));
    }
  }
  return digest;
}

std::string hexOf(const Sha256Digest& digest) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * digest.size());
  for (const std::uint8_t byte : digest) {
    hex += Digits[byte >> 4];
    hex += Digits[byte & 0xf];
  }
  return hex;
}

}  // namespace qorvel
