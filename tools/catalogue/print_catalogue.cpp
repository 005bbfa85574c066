// Prints the file names of costumes/catalogue.h for the scripts, so that the
// header stays the one place where they are written. One line per name, in
// table order, three words parted by single spaces:
//   model <k> <file>          the model that item k of either list wears
//   ghost <k> <file>          Ghost's costume k
//   niobe <k> <file>          Niobe's costume k
//   backup <hero> <folder>    the hero's backup folder below actors, without
//                             its trailing backslash (hero: ghost or niobe)
// k counts from 1, as the tables do. tools/catalogue/read_catalogue.sh reads
// it into the scripts' arrays.
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "costumes/catalogue.h"

namespace {

using qorvel::GhostFiles;
using qorvel::HeroFiles;
using qorvel::NiobeFiles;

// A name with a space or a line break in it would break the line format.
constexpr bool isOneWord(std::string_view name) {
  return !name.empty() && name.find_first_of(" \t\r\n") == std::string_view::npos;
}

template <std::size_t Size>
constexpr bool namesAreWords(const std::array<std::string_view, Size>& table) {
  for (std::size_t k = 1; k < Size; ++k) {
    if (!isOneWord(table[k])) return false;
  }
  return true;
}

constexpr bool isFolderName(std::string_view folder) {
  return folder.size() > 1 && folder.back() == '\\' && isOneWord(folder.substr(0, folder.size() - 1));
}

static_assert(namesAreWords(qorvel::ModelFiles) && namesAreWords(qorvel::GhostCostumes) &&
              namesAreWords(qorvel::NiobeCostumes));
static_assert(isFolderName(GhostFiles.backupFolder) && isFolderName(NiobeFiles.backupFolder));

void printLine(std::string_view kind, std::string_view key, std::string_view name) {
  std::string line{kind};
  line.append(" ").append(key).append(" ").append(name).append("\n");
  std::fwrite(line.data(), 1, line.size(), stdout);
}

template <std::size_t Size>
void printTable(std::string_view kind, const std::array<std::string_view, Size>& table) {
  for (std::size_t k = 1; k < Size; ++k) {
    printLine(kind, std::to_string(k), table[k]);
  }
}

void printBackupFolder(std::string_view hero, const HeroFiles& files) {
  printLine("backup", hero, files.backupFolder.substr(0, files.backupFolder.size() - 1));
}

}  // namespace

int main() {
  printTable("model", qorvel::ModelFiles);
  printTable("ghost", qorvel::GhostCostumes);
  printTable("niobe", qorvel::NiobeCostumes);
  printBackupFolder("ghost", GhostFiles);
  printBackupFolder("niobe", NiobeFiles);
  // A script that read a cut-short catalogue would lay out a wrong game.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("print_catalogue: cannot write the catalogue\n", stderr);
    return 1;
  }
  return 0;
}
