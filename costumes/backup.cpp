#include "costumes/backup.h"

#include "costumes/errors.h"

namespace qorvel {

void backUpHero(FileSystem& files, CopyStep& copyfile, const std::string& actorsPath,
                const HeroFiles& hero) {
  const std::string folder = actorsPath + std::string{hero.backupFolder};
  const std::string marker = folder + std::string{MarkerFileName};
  if (files.fileExists(marker)) return;

  // A folder that cannot be made shows when the marker cannot be written.
  files.createFolder(folder.substr(0, folder.size() - 1));
  if (const auto error = files.writeMarker(marker)) throw EInOutError(error);

  for (int i = 1; i <= hero.costumeCount; ++i) {
    copyfile.SourceFile = actorsPath + std::string{hero.costume(i)};
    copyfile.DestFile = folder + std::string{hero.costume(i)};
    copyfile.RunCopyWhole();
  }
}

}  // namespace qorvel
