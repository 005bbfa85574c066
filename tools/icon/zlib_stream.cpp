#include "tools/icon/zlib_stream.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace qorvel::icon {
namespace {

constexpr std::size_t MinMatch = 3;
constexpr std::size_t MaxMatch = 258;
constexpr std::size_t MaxDistance = 32768;
// How many earlier places with the same three bytes a match is looked for
// at: plenty for an icon, which is compressed once, at build time.
constexpr int MaxChain = 4096;
constexpr std::size_t HashSize = 1 << 15;

constexpr std::size_t EndOfBlock = 256;
constexpr std::size_t LiteralLengthCodes = 286;
constexpr std::size_t DistanceCodes = 30;
constexpr std::size_t CodeLengthCodes = 19;

constexpr std::array<std::uint32_t, 29> LengthBase = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint32_t, 29> LengthExtraBits = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint32_t, 30> DistanceBase = {
    1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint32_t, 30> DistanceExtraBits = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block header lists the code length code's lengths.
constexpr std::array<std::size_t, CodeLengthCodes> CodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A literal byte (distance 0) or a copy of earlier bytes.
struct Symbol {
  std::uint32_t literalOrLength;
  std::uint32_t distance;
};

struct Match {
  std::size_t length = 0;
  std::size_t distance = 0;
};

// LZ77 with hash chains and one step of lazy matching: a match is put off
// when the next byte starts a longer one.
class MatchFinder {
 public:
  explicit MatchFinder(const std::vector<std::uint8_t>& data)
      : data_(data), head_(HashSize, NoPosition), previous_(MaxDistance, NoPosition) {}

  std::vector<Symbol> symbols() {
    std::vector<Symbol> out;
    const std::size_t size = data_.size();
    std::size_t pos = 0;
    Match pending;
    while (pos < size) {
      const Match match = longestAt(pos);
      insert(pos);
      if (pending.length > 0) {
        if (match.length > pending.length) {
          out.push_back({data_[pos - 1], 0});
          pending = match;
          ++pos;
          continue;
        }
        const std::size_t start = pos - 1;
        out.push_back({static_cast<std::uint32_t>(pending.length), static_cast<std::uint32_t>(pending.distance)});
        for (std::size_t p = pos + 1; p < start + pending.length; ++p) insert(p);
        pos = start + pending.length;
        pending = Match{};
      } else if (match.length >= MinMatch) {
        pending = match;
        ++pos;
      } else {
        out.push_back({data_[pos], 0});
        ++pos;
      }
    }
    return out;
  }

 private:
  static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

  std::size_t hashAt(std::size_t pos) const {
    return (static_cast<std::size_t>(data_[pos]) << 10 ^ static_cast<std::size_t>(data_[pos + 1]) << 5 ^
            data_[pos + 2]) % HashSize;
  }

  void insert(std::size_t pos) {
    if (pos + MinMatch > data_.size()) return;
    const std::size_t hash = hashAt(pos);
    previous_[pos % MaxDistance] = head_[hash];
    head_[hash] = pos;
  }

  Match longestAt(std::size_t pos) const {
    Match best;
    if (pos + MinMatch > data_.size()) return best;
    const std::size_t limit = std::min(MaxMatch, data_.size() - pos);
    std::size_t candidate = head_[hashAt(pos)];
    for (int chain = 0; chain < MaxChain && candidate != NoPosition && pos - candidate <= MaxDistance; ++chain) {
      // A candidate that differs at the best length so far cannot beat it.
      if (best.length > 0 && data_[candidate + best.length] != data_[pos + best.length]) {
        candidate = previous_[candidate % MaxDistance];
        continue;
      }
      std::size_t length = 0;
      while (length < limit && data_[candidate + length] == data_[pos + length]) ++length;
      if (length > best.length) {
        best = Match{length, pos - candidate};
        if (length == limit) break;
      }
      candidate = previous_[candidate % MaxDistance];
    }
    if (best.length < MinMatch) return Match{};
    return best;
  }

  const std::vector<std::uint8_t>& data_;
  std::vector<std::size_t> head_;
  std::vector<std::size_t> previous_;
};

// Huffman code lengths no longer than the limit: while the tree is too deep,
// the counts are halved, which flattens it.
std::vector<std::uint32_t> codeLengths(std::vector<std::uint32_t> counts, std::uint32_t limit) {
  // A code of one symbol is incomplete, which decoders refuse.
  for (std::size_t i = 0; std::count_if(counts.begin(), counts.end(), [](auto c) { return c > 0; }) < 2; ++i) {
    counts[i] = std::max(counts[i], 1u);
  }
  for (;;) {
    struct Node {
      std::uint64_t weight;
      std::size_t left;
      std::size_t right;
    };
    constexpr std::size_t Leaf = static_cast<std::size_t>(-1);
    std::vector<Node> nodes;
    std::vector<std::size_t> leaves;
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
      if (counts[symbol] > 0) {
        nodes.push_back({counts[symbol], Leaf, symbol});
        leaves.push_back(nodes.size() - 1);
      }
    }
    std::stable_sort(leaves.begin(), leaves.end(),
                     [&](std::size_t a, std::size_t b) { return nodes[a].weight < nodes[b].weight; });
    // Two queues, both in order of weight: the leaves, and the joined nodes
    // as they are made; a leaf goes first on a tie.
    std::size_t nextLeaf = 0;
    std::vector<std::size_t> joined;
    std::size_t nextJoined = 0;
    const auto takeLightest = [&] {
      if (nextLeaf < leaves.size() &&
          (nextJoined == joined.size() || nodes[leaves[nextLeaf]].weight <= nodes[joined[nextJoined]].weight)) {
        return leaves[nextLeaf++];
      }
      return joined[nextJoined++];
    };
    for (std::size_t joins = 1; joins < leaves.size(); ++joins) {
      const std::size_t a = takeLightest();
      const std::size_t b = takeLightest();
      nodes.push_back({nodes[a].weight + nodes[b].weight, a, b});
      joined.push_back(nodes.size() - 1);
    }
    std::vector<std::uint32_t> lengths(counts.size(), 0);
    std::uint32_t deepest = 0;
    std::vector<std::pair<std::size_t, std::uint32_t>> open{{nodes.size() - 1, 0}};
    while (!open.empty()) {
      const auto [node, depth] = open.back();
      open.pop_back();
      if (nodes[node].left == Leaf) {
        lengths[nodes[node].right] = depth;
        deepest = std::max(deepest, depth);
      } else {
        open.push_back({nodes[node].left, depth + 1});
        open.push_back({nodes[node].right, depth + 1});
      }
    }
    if (deepest <= limit) return lengths;
    for (auto& count : counts) count = count > 0 ? (count + 1) / 2 : 0;
  }
}

// Canonical codes for the lengths (RFC 1951, 3.2.2).
std::vector<std::uint32_t> canonicalCodes(const std::vector<std::uint32_t>& lengths) {
  std::array<std::uint32_t, 16> perLength{};
  for (const auto length : lengths) ++perLength[length];
  perLength[0] = 0;
  std::array<std::uint32_t, 16> next{};
  std::uint32_t code = 0;
  for (std::size_t bits = 1; bits < next.size(); ++bits) {
    code = (code + perLength[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size(), 0);
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    if (lengths[symbol] > 0) codes[symbol] = next[lengths[symbol]]++;
  }
  return codes;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  // Values go least significant bit first.
  void bits(std::uint32_t value, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      byte_ = static_cast<std::uint8_t>(byte_ | (value >> i & 1) << used_);
      if (++used_ == 8) flush();
    }
  }

  // Huffman codes go most significant bit first.
  void code(std::uint32_t code, std::uint32_t length) {
    for (std::uint32_t i = length; i > 0; --i) bits(code >> (i - 1) & 1, 1);
  }

  void finish() {
    if (used_ > 0) flush();
  }

 private:
  void flush() {
    out_.push_back(byte_);
    byte_ = 0;
    used_ = 0;
  }

  std::vector<std::uint8_t>& out_;
  std::uint8_t byte_ = 0;
  std::uint32_t used_ = 0;
};

// The code's index for a length or distance: the last base not above it.
template <std::size_t N>
std::size_t codeIndexOf(const std::array<std::uint32_t, N>& bases, std::uint32_t value) {
  return static_cast<std::size_t>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

// A code length, or a run of them (16: the previous one 3 to 6 times, 17: 3
// to 10 zeros, 18: 11 to 138 zeros) with its extra bits.
struct CodeLengthSymbol {
  std::uint32_t symbol;
  std::uint32_t extra;
  std::uint32_t extraBits;
};

std::vector<CodeLengthSymbol> runLengthCoded(const std::vector<std::uint32_t>& lengths) {
  std::vector<CodeLengthSymbol> out;
  std::size_t i = 0;
  while (i < lengths.size()) {
    const std::uint32_t value = lengths[i];
    std::size_t run = 1;
    while (i + run < lengths.size() && lengths[i + run] == value) ++run;
    if (value == 0 && run >= 11) {
      const std::size_t taken = std::min<std::size_t>(run, 138);
      out.push_back({18, static_cast<std::uint32_t>(taken - 11), 7});
      i += taken;
    } else if (value == 0 && run >= 3) {
      const std::size_t taken = std::min<std::size_t>(run, 10);
      out.push_back({17, static_cast<std::uint32_t>(taken - 3), 3});
      i += taken;
    } else {
      out.push_back({value, 0, 0});
      ++i;
      for (std::size_t left = run - 1; value != 0 && left >= 3;) {
        const std::size_t taken = std::min<std::size_t>(left, 6);
        out.push_back({16, static_cast<std::uint32_t>(taken - 3), 2});
        i += taken;
        left -= taken;
      }
    }
  }
  return out;
}

std::size_t usedPrefix(const std::vector<std::uint32_t>& lengths, std::size_t least) {
  std::size_t used = lengths.size();
  while (used > least && lengths[used - 1] == 0) --used;
  return used;
}

// The whole input as one final block with dynamic Huffman codes.
void writeBlock(const std::vector<Symbol>& symbols, BitWriter& out) {
  std::vector<std::uint32_t> literalCounts(LiteralLengthCodes, 0);
  std::vector<std::uint32_t> distanceCounts(DistanceCodes, 0);
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      ++literalCounts[s.literalOrLength];
    } else {
      ++literalCounts[257 + codeIndexOf(LengthBase, s.literalOrLength)];
      ++distanceCounts[codeIndexOf(DistanceBase, s.distance)];
    }
  }
  literalCounts[EndOfBlock] = 1;
  const auto literalLengths = codeLengths(literalCounts, 15);
  const auto distanceLengths = codeLengths(distanceCounts, 15);
  const auto literalCodes = canonicalCodes(literalLengths);
  const auto distanceCodes = canonicalCodes(distanceLengths);

  const std::size_t literalsListed = usedPrefix(literalLengths, 257);
  const std::size_t distancesListed = usedPrefix(distanceLengths, 1);
  std::vector<std::uint32_t> listed(literalLengths.begin(),
                                    literalLengths.begin() + static_cast<std::ptrdiff_t>(literalsListed));
  listed.insert(listed.end(), distanceLengths.begin(),
                distanceLengths.begin() + static_cast<std::ptrdiff_t>(distancesListed));
  const auto runs = runLengthCoded(listed);
  std::vector<std::uint32_t> codeLengthCounts(CodeLengthCodes, 0);
  for (const auto& run : runs) ++codeLengthCounts[run.symbol];
  const auto codeLengthLengths = codeLengths(codeLengthCounts, 7);
  const auto codeLengthCodes = canonicalCodes(codeLengthLengths);
  std::size_t codeLengthsListed = CodeLengthCodes;
  while (codeLengthsListed > 4 && codeLengthLengths[CodeLengthOrder[codeLengthsListed - 1]] == 0) --codeLengthsListed;

  out.bits(1, 1);  // the final block
  out.bits(2, 2);  // dynamic Huffman codes
  out.bits(static_cast<std::uint32_t>(literalsListed - 257), 5);
  out.bits(static_cast<std::uint32_t>(distancesListed - 1), 5);
  out.bits(static_cast<std::uint32_t>(codeLengthsListed - 4), 4);
  for (std::size_t i = 0; i < codeLengthsListed; ++i) out.bits(codeLengthLengths[CodeLengthOrder[i]], 3);
  for (const auto& run : runs) {
    out.code(codeLengthCodes[run.symbol], codeLengthLengths[run.symbol]);
    out.bits(run.extra, run.extraBits);
  }
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      out.code(literalCodes[s.literalOrLength], literalLengths[s.literalOrLength]);
      continue;
    }
    const std::size_t length = codeIndexOf(LengthBase, s.literalOrLength);
    out.code(literalCodes[257 + length], literalLengths[257 + length]);
    out.bits(s.literalOrLength - LengthBase[length], LengthExtraBits[length]);
    const std::size_t distance = codeIndexOf(DistanceBase, s.distance);
    out.code(distanceCodes[distance], distanceLengths[distance]);
    out.bits(s.distance - DistanceBase[distance], DistanceExtraBits[distance]);
  }
  out.code(literalCodes[EndOfBlock], literalLengths[EndOfBlock]);
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

}  // namespace

std::vector<std::uint8_t> zlibCompressed(const std::vector<std::uint8_t>& data) {
  // Deflate with a 32 KiB window, marked as the strongest compression.
  std::vector<std::uint8_t> out{0x78, 0xDA};
  BitWriter bits{out};
  writeBlock(MatchFinder{data}.symbols(), bits);
  bits.finish();
  const std::uint32_t check = adler32(data);
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(check >> shift));
  return out;
}

}  // namespace qorvel::icon
