#include "costumes/originals_record.h"

#include <charconv>

namespace qorvel {
namespace {

constexpr std::string_view Heading =
    "# The original costume files kept in this folder: each one's size in bytes,\n"
    "# then its SHA-256. Check them here with: sha256sum -c originals.sha256\n";
constexpr std::string_view SecondCopyHeading =
    "# The other backup folder's record, a second copy. Check it with sha256sum -c\n";
constexpr std::string_view SizeLineStart = "# size ";
constexpr std::string_view DigestLineStart = "# SHA-256 of the lines above: ";

std::optional<Sha256Digest> digestOf(std::string_view hex) {
  if (hex.size() != 64) return std::nullopt;
  Sha256Digest digest;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    unsigned value = 0;
    const char* first = hex.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    if (error != std::errc{} || end != first + 2) return std::nullopt;
    digest[i] = static_cast<std::uint8_t>(value);
  }
  return digest;
}

Sha256Digest digestOfText(std::string_view text) {
  Sha256 digest;
  digest.update(std::as_bytes(std::span{text.data(), text.size()}));
  return digest.finish();
}

// Whether the text's last line is the digest of the lines above it.
bool checksItself(std::string_view text) {
  if (!text.ends_with('\n')) return false;
  const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;  // 0 for a text of one line
  std::string_view line = text.substr(lastLine, text.size() - 1 - lastLine);
  if (!line.starts_with(DigestLineStart)) return false;
  line.remove_prefix(DigestLineStart.size());
  const auto digest = digestOf(line);
  return digest && *digest == digestOfText(text.substr(0, lastLine));
}

}  // namespace

OriginalsRecord::Reading OriginalsRecord::parse(std::string_view text, const HeroFiles& hero,
                                                std::string_view namesFrom) {
  Reading reading{OriginalsRecord{hero}, checksItself(text)};
  OriginalsRecord& record = reading.record;
  while (!text.empty()) {
    const auto lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    text = lineEnd == std::string_view::npos ? std::string_view{} : text.substr(lineEnd + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (line.starts_with(SizeLineStart)) {
      // "# size <bytes> <name>"
      line.remove_prefix(SizeLineStart.size());
      const auto space = line.find(' ');
      if (space == std::string_view::npos) continue;
      std::uint64_t size = 0;
      const auto [end, error] = std::from_chars(line.data(), line.data() + space, size);
      if (error != std::errc{} || end != line.data() + space) continue;
      if (Entry* entry = record.entryFor(line.substr(space + 1), namesFrom)) entry->size = size;
    } else if (line.size() > 66 && line[64] == ' ' && (line[65] == ' ' || line[65] == '*')) {
      // "<digest>  <name>", or " *" before the name for binary mode
      Entry* entry = record.entryFor(line.substr(66), namesFrom);
      if (entry == nullptr) continue;
      if (const auto digest = digestOf(line.substr(0, 64))) entry->digest = digest;
    }
  }
  return reading;
}

std::string OriginalsRecord::text(std::string_view namesFrom) const {
  std::string text{namesFrom.empty() ? Heading : SecondCopyHeading};
  for (const Entry& entry : entries_) {
    if (!entry.size || !entry.digest) continue;
    text += SizeLineStart;
    text += std::to_string(*entry.size);
    text += ' ';
    text += namesFrom;
    text += entry.name;
    text += '\n';
    text += hexOf(*entry.digest);
    text += "  ";
    text += namesFrom;
    text += entry.name;
    text += '\n';
  }
  const Sha256Digest digest = digestOfText(text);
  text += DigestLineStart;
  text += hexOf(digest);
  text += '\n';
  return text;
}

std::optional<Fingerprint> OriginalsRecord::find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name && entry.size && entry.digest) return Fingerprint{*entry.size, *entry.digest};
  }
  return std::nullopt;
}

void OriginalsRecord::add(std::string_view name, const Fingerprint& fingerprint) {
  Entry* entry = entryFor(name);
  if (entry == nullptr) return;
  entry->size = fingerprint.size;
  entry->digest = fingerprint.digest;
}

bool OriginalsRecord::sameOriginalsAs(const OriginalsRecord& other) const {
  for (int i = 1; i <= hero_->costumeCount; ++i) {
    if (find(hero_->costume(i)) != other.find(hero_->costume(i))) return false;
  }
  return true;
}

// Null for a name that is none of the hero's costumes: it has no place here.
OriginalsRecord::Entry* OriginalsRecord::entryFor(std::string_view name, std::string_view namesFrom) {
  if (!name.starts_with(namesFrom)) return nullptr;
  name.remove_prefix(namesFrom.size());
  for (Entry& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  for (int i = 1; i <= hero_->costumeCount; ++i) {
    if (hero_->costume(i) == name) return &entries_.emplace_back(Entry{hero_->costume(i), std::nullopt, std::nullopt});
  }
  return nullptr;
}

}  // namespace qorvel
