#pragma once
// The record of the originals kept in a hero's backup folder: each kept
// costume's name, size and SHA-256, in the text that `sha256sum -c` checks,
// so that a player can check the backup with the usual tools. Sizes ride on
// comment lines, which checkers skip, and so does the record's own digest
// on its last line: a record that a disk fault, a tool or a hand has
// changed is known as such, and is never taken for a judge of the copies.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "costumes/catalogue.h"
#include "costumes/fingerprint.h"
#include "costumes/sha256.h"

namespace qorvel {

class OriginalsRecord {
 public:
  static constexpr std::string_view FileName = "originals.sha256";
  // Far more than a whole record can be (a hero's eight names, sizes and
  // digests take under 2 KiB): a larger file fails its own check unread.
  static constexpr std::size_t LargestText = 16 * 1024;

  // An empty record of the hero's costumes.
  explicit OriginalsRecord(const HeroFiles& hero) : hero_(&hero) {}

  // Each record has a second copy in the other hero's backup folder, so
  // that a record lost or hurt is made again from its copy, not judged
  // from the copies it records. There each name leads back to its folder
  // ("../back/Ghost_Costume01.dcx", HeroFiles::namesFromTheOtherFolder), so
  // that sha256sum -c checks it there.

  struct Reading;
  // Reads a record's text, in one pass: lines of names that are none of the
  // hero's costumes are skipped, and so is a line not understood; a name
  // whose size or digest is missing counts as unrecorded. namesFrom is
  // what every name starts with: empty, or HeroFiles::namesFromTheOtherFolder.
  static Reading parse(std::string_view text, const HeroFiles& hero, std::string_view namesFrom = {});
  // The text, its digest line last; with namesFrom, the second copy's.
  std::string text(std::string_view namesFrom = {}) const;

  std::optional<Fingerprint> find(std::string_view name) const;
  void add(std::string_view name, const Fingerprint& fingerprint);
  // Whether both record the same fingerprint for each of the hero's costumes.
  bool sameOriginalsAs(const OriginalsRecord& other) const;

 private:
  struct Entry {
    std::string_view name;  // one of the hero's table of costumes
    std::optional<std::uint64_t> size;
    std::optional<Sha256Digest> digest;
  };
  Entry* entryFor(std::string_view name, std::string_view namesFrom = {});

  const HeroFiles* hero_;
  std::vector<Entry> entries_;  // in the order they were recorded
};

struct OriginalsRecord::Reading {
  OriginalsRecord record;
  // The text's last line holds the digest of the lines above it.
  bool intact = false;
};

}  // namespace qorvel
