#pragma once
// The record of the originals kept in a backup folder: each kept costume's
// name, size and SHA-256, in the text that `sha256sum -c` checks, so that a
// player can check the backup with the usual tools. Sizes ride on comment
// lines, which checkers skip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "costumes/fingerprint.h"
#include "costumes/sha256.h"

namespace qorvel {

class OriginalsRecord {
 public:
  static constexpr std::string_view FileName = "originals.sha256";

  // Reads the record's text. A line that is not understood is skipped; a
  // name whose size or digest is missing counts as unrecorded.
  static OriginalsRecord parse(std::string_view text);
  std::string text() const;

  std::optional<Fingerprint> find(std::string_view name) const;
  void add(std::string_view name, const Fingerprint& fingerprint);
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    std::string name;
    std::optional<std::uint64_t> size;
    std::optional<Sha256Digest> digest;
  };
  Entry& entryFor(std::string_view name);

  std::vector<Entry> entries_;  // in the order they were recorded
};

}  // namespace qorvel
