#include "costumes/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorvel::testing {
namespace {

std::span<const std::byte> bytesOf(const std::string& text) {
  return std::as_bytes(std::span{text.data(), text.size()});
}

// Every implementation that this processor can run.
std::vector<std::pair<const char*, sha256::Compress>> implementations() {
  std::vector<std::pair<const char*, sha256::Compress>> found{{"portable", &sha256::compressPortable}};
  if (const auto extensions = sha256::compressWithShaExtensions()) {
    found.emplace_back("SHA extensions", extensions);
  }
  return found;
}

// The test vectors of FIPS 180-4's examples and NIST's byte-oriented set,
// the padding's edge cases among them (55, 56 and 64 bytes).
TEST(Sha256, GivesTheStandardDigests) {
  struct Case {
    std::string message;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [name, compress] : implementations()) {
    SCOPED_TRACE(name);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message.size());
      Sha256 whole{compress};
      whole.update(bytesOf(c.message));
      EXPECT_EQ(hexOf(whole.finish()), c.digest);
    }
  }
}

// A copy feeds its blocks as they come: any cut of the message gives the
// same digest as the whole.
TEST(Sha256, GivesTheSameDigestHoweverTheBytesArriveInPieces) {
  std::string message(5000, '\0');
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<char>(i * 131 + 7);
  Sha256 whole;
  whole.update(bytesOf(message));
  const Sha256Digest expected = whole.finish();

  for (const std::size_t piece : {1u, 3u, 63u, 64u, 65u, 1024u, 4999u}) {
    SCOPED_TRACE(piece);
    Sha256 pieces;
    const auto bytes = bytesOf(message);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      pieces.update(bytes.subspan(at, std::min(piece, bytes.size() - at)));
    }
    EXPECT_EQ(pieces.finish(), expected);
  }
}

#if defined(__i386__)
// Calls run(context) with the stack misaligned by Offset bytes from the 16
// that 32-bit GCC assumes at every call, as 32-bit Windows may enter a
// window procedure, where a click's digests are taken.
template <unsigned Offset>
void callWithStackMisalignedBy(void (*run)(void*), void* context) {
  static_assert(Offset % 4 == 0 && Offset < 16);
  // Aligned, less the offset, at the call: the argument pushed takes 4.
  constexpr unsigned Below = (Offset + 12) % 16;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl %[below], %%esp\n\t"
      "pushl %[context]\n\t"
      "call *%[run]\n\t"
      "movl %%esi, %%esp"
      :
      : [run] "D"(run), [context] "b"(context), [below] "i"(Below)
      : "esi", "eax", "ecx", "edx", "memory", "cc");
}

struct MisalignedDigest {
  sha256::Compress compress;
  std::string message;
  std::string digest;
};

void takeMisalignedDigest(void* context) {
  auto& taken = *static_cast<MisalignedDigest*>(context);
  Sha256 sha{taken.compress};
  sha.update(bytesOf(taken.message));
  taken.digest = hexOf(sha.finish());
}

TEST(Sha256, GivesTheStandardDigestFromAStackThatWindowsLeftMisaligned) {
  using Call = void (*)(void (*)(void*), void*);
  const std::pair<unsigned, Call> offsets[] = {
      {4, &callWithStackMisalignedBy<4>},
      {8, &callWithStackMisalignedBy<8>},
      {12, &callWithStackMisalignedBy<12>},
  };
  for (const auto& [name, compress] : implementations()) {
    SCOPED_TRACE(name);
    for (const auto& [offset, call] : offsets) {
      SCOPED_TRACE(offset);
      MisalignedDigest taken{compress, std::string(1000, 'a'), {}};
      call(&takeMisalignedDigest, &taken);
      EXPECT_EQ(taken.digest, "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
    }
  }
}
#endif

}  // namespace
}  // namespace qorvel::testing
