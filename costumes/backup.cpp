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
    // A backup copy, once whole, is never overwritten: the costume in place
    // may be a model by now. One that is missing is made, so a backup cut
    // short completes itself; the costume in place is then still the
    // original, since a swap never overwrites a costume whose original the
    // backup lacks. A costume the game folder lacks is reported at the
    // first backup only: there is nothing to keep, and later starts would
    // show the same box every time.
    if (files.fileExists(backupCopy)) continue;
    if (!firstBackup && !files.fileExists(costume)) continue;
    copyStep.copyToKeep(costume, backupCopy);
  }
}

}  // namespace qorvel
