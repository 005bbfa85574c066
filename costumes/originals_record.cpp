#include "costumes/originals_record.h"

#include <charconv>

namespace qorvel {
namespace {

constexpr std::string_view Heading =
    "# The original costume files kept in this folder: each one's size in bytes,\n"
    "# then its SHA-256. Check them here with: sha256sum -c originals.sha256\n";
constexpr std::string_view SizeLineStart = "# size ";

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

}  // namespace

OriginalsRecord OriginalsRecord::parse(std::string_view text) {
  OriginalsRecord record;
  while (!text.empty()) {
    const auto lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    text = lineEnd == std::string_view::npos ? std::string_view{} : text.substr(lineEnd + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (line.starts_with(SizeLineStart)) {
      // "# size <bytes> <name>"
      line.remove_prefix(SizeLineStart.size());
      const auto space = line.find(' ');
      if (space == std::string_view::npos || space + 1 == line.size()) continue;
      std::uint64_t size = 0;
      const auto [end, error] = std::from_chars(line.data(), line.data() + space, size);
      if (error != std::errc{} || end != line.data() + space) continue;
      record.entryFor(line.substr(space + 1)).size = size;
    } else if (line.size() > 66 && line[64] == ' ' && (line[65] == ' ' || line[65] == '*')) {
      // "<digest>  <name>", or " *" before the name for binary mode
      if (const auto digest = digestOf(line.substr(0, 64))) {
        record.entryFor(line.substr(66)).digest = digest;
      }
    }
  }
  return record;
}

std::string OriginalsRecord::text() const {
  std::string text{Heading};
  for (const Entry& entry : entries_) {
    if (!entry.size || !entry.digest) continue;
    text += SizeLineStart;
    text += std::to_string(*entry.size);
    text += ' ';
    text += entry.name;
    text += '\n';
    text += hexOf(*entry.digest);
    text += "  ";
    text += entry.name;
    text += '\n';
  }
  return text;
}

std::optional<Fingerprint> OriginalsRecord::find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name && entry.size && entry.digest) return Fingerprint{*entry.size, *entry.digest};
  }
  return std::nullopt;
}

void OriginalsRecord::add(std::string_view name, const Fingerprint& fingerprint) {
  Entry& entry = entryFor(name);
  entry.size = fingerprint.size;
  entry.digest = fingerprint.digest;
}

OriginalsRecord::Entry& OriginalsRecord::entryFor(std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.name == name) return entry;
  }
  return entries_.emplace_back(Entry{std::string{name}, std::nullopt, std::nullopt});
}

}  // namespace qorvel
