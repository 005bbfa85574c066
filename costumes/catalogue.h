#pragma once
// The fixed file names of the game's heroes and of the characters they can
// wear. Table order is the order of every backup, swap and restore.

#include <array>
#include <string_view>

namespace qorvel {

// Tables are indexed from 1, as the lists' items are; entry 0 is unused.
// Each table's length is its count: a name added here is everywhere.
inline constexpr auto ModelFiles = std::to_array<std::string_view>({
    "",
    "neo.dcx",
    "Morpheus_coat.dcx",
    "Trinity_zen.dcx",
    "Axel.dcx",
    "Abel.dcx",
    "Twin01.dcx",
    "AgentJackson.dcx",
    "AgentJohnson.dcx",
    "AgentSmith.dcx",
    "AgentThompson.dcx",
});

inline constexpr auto GhostCostumes = std::to_array<std::string_view>({
    "",
    "Ghost_Costume01.dcx",
    "Ghost_Costume02.dcx",
    "Ghost_Costume03.dcx",
    "Ghost_Costume04.dcx",
    "Ghost_Costume04b.dcx",
    "Ghost_Costume05.dcx",
});

inline constexpr auto NiobeCostumes = std::to_array<std::string_view>({
    "",
    "Niobe_Costume06.dcx",
    "Niobe_Costume_x.dcx",
    "Niobe_Costume01.dcx",
    "Niobe_Costume02.dcx",
    "Niobe_Costume04.dcx",
    "Niobe_Costume03.dcx",
    "Niobe_Costume04b.dcx",
    "Niobe_Costume05.dcx",
});

enum class Hero { Ghost, Niobe };

// Everything that differs between the two heroes.
struct HeroFiles {
  std::string_view backupFolder;  // below the actors folder, with its trailing backslash
  const std::string_view* costumes;  // entries 1 to costumeCount
  int costumeCount;
  // The second copy of the hero's record of originals lies in the other
  // hero's backup folder, under this name, its names leading back from
  // there (costumes/originals_record.h).
  std::string_view otherBackupFolder;
  std::string_view secondRecordName;
  std::string_view namesFromTheOtherFolder;

  std::string_view costume(int i) const { return costumes[i]; }
};

inline constexpr HeroFiles GhostFiles{"back\\", GhostCostumes.data(), static_cast<int>(GhostCostumes.size()) - 1,
                                      "back1\\", "back-originals.sha256", "../back/"};
inline constexpr HeroFiles NiobeFiles{"back1\\", NiobeCostumes.data(), static_cast<int>(NiobeCostumes.size()) - 1,
                                      "back\\", "back1-originals.sha256", "../back1/"};

inline constexpr const HeroFiles& filesOf(Hero hero) {
  return hero == Hero::Ghost ? GhostFiles : NiobeFiles;
}

inline constexpr std::string_view MarkerFileName = "back.txt";

// Item k of either list, from 1 on, wears ModelFiles[k]; 0 (the hero's own
// name) and -1 (nothing selected) mean the hero's originals.
inline constexpr bool itemWearsModel(int itemIndex) {
  return itemIndex >= 1 && itemIndex < static_cast<int>(ModelFiles.size());
}

}  // namespace qorvel
