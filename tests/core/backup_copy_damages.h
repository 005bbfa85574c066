#pragma once
// The ways a backup copy is found damaged: cut short or changed. The
// portable tests and the tests on real files damage copies alike.
#include <array>
#include <functional>
#include <string>

namespace qorvel::testing {

struct BackupCopyDamage {
  const char* name;
  std::function<void(std::string&)> apply;
};

inline const std::array<BackupCopyDamage, 3> BackupCopyDamages = {{
    {"cut to 0 bytes", [](std::string& copy) { copy.clear(); }},
    {"cut to half", [](std::string& copy) { copy.resize(copy.size() / 2); }},
    {"one byte changed", [](std::string& copy) { copy[3] ^= 1; }},
}};

}  // namespace qorvel::testing
