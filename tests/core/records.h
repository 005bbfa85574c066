#pragma once
// The record that a backup folder holds when each costume's original has
// the content given.

#include <functional>
#include <string>
#include <string_view>

#include "costumes/catalogue.h"
#include "costumes/originals_record.h"

namespace qorvel::testing {

inline Fingerprint fingerprintOf(std::string_view content) {
  Sha256 digest;
  digest.update(std::as_bytes(std::span{content.data(), content.size()}));
  return {content.size(), digest.finish()};
}

inline std::string recordOf(const HeroFiles& hero,
                            const std::function<std::string(std::string_view name)>& originalOf) {
  OriginalsRecord record{hero};
  for (int i = 1; i <= hero.costumeCount; ++i) {
    record.add(hero.costume(i), fingerprintOf(originalOf(hero.costume(i))));
  }
  return record.text();
}

}  // namespace qorvel::testing
