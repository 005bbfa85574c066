#include "costumes/backup.h"

#include "costumes/errors.h"

namespace qorvel {

void backUpHero(FileSystem& files, CopyStep& copyStep, const std::string& actorsPath,
                const HeroFiles& hero) {
  const std::string folder = actorsPath + std::string{hero.backupFolder};
  const std::string marker = folder + std::string{MarkerFileName};
  const bool firstBackup = !files.fileExists(marker);
  if (firstBackup) {
    // A folder that cannot be made shows when the marker cannot be written.
    files.createFolder(folder.substr(0, folder.size() - 1));
    if (const auto error = files.writeMarker(marker)) throw EInOutError(error);
  }

  for (int i = 1; i <= hero.costumeCount; ++i) {
    const std::string costume = actorsPath + std::string{hero.costume(i)};
    const std::string backupCopy = folder + std::string{hero.costume(i)};
    // A backup cut short completes itself at a later start. Only the first
    // backup reports a costume that the game folder lacks: later starts
    // would show the same box every time.
    if (!firstBackup) {
      keepOriginal(files, copyStep, costume, backupCopy);
    } else if (!files.fileExists(backupCopy)) {
      copyStep.copyToKeep(costume, backupCopy);
    }
  }
}

void keepOriginal(FileSystem& files, CopyStep& copyStep, const std::string& costume,
                  const std::string& backupCopy) {
  if (files.fileExists(backupCopy) || !files.fileExists(costume)) return;
  copyStep.copyToKeep(costume, backupCopy);
}

}  // namespace qorvel
