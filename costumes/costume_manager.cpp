#include "costumes/costume_manager.h"

#include "costumes/actors_path.h"
#include "costumes/backup.h"

namespace qorvel {

CostumeManager::CostumeManager(FileSystem& files, MessageStep& messages, GameLauncher& launcher)
    : copyStep_(files, messages), files_(files), launcher_(launcher) {}

void CostumeManager::backUpOriginals(std::string_view executablePath) {
  playGame_ = false;
  actorsPath_ = actorsPathOf(executablePath);
  backUpHero(files_, copyStep_, actorsPath_, GhostFiles);
  backUpHero(files_, copyStep_, actorsPath_, NiobeFiles);
}

// The copy step lets window messages through, so a click or a close request
// can arrive while a run is copying. Runs never overlap: a further "Ok and
// play" is ignored. A close request is carried out once the run has ended:
// a run that completes closes anyway, and one that fails closes after its
// copies stopped. So the game never starts while copies are being made, and
// the window closes, and the game starts, at most once.
void CostumeManager::okAndPlay(CostumeWindow& window) {
  if (runInProgress_) return;
  runInProgress_ = true;
  try {
    // Niobe's list is read only when the run reaches her.
    dressHero(Hero::Ghost, window.itemIndex(Hero::Ghost));
    dressHero(Hero::Niobe, window.itemIndex(Hero::Niobe));
  } catch (const std::exception& failure) {
    runInProgress_ = false;
    if (!closeAfterRun_) throw;
    // The close waits until the player has read which file failed: ending
    // the application first would take the error box down with it.
    window.showError(failure);
    close(window);
    return;
  }
  runInProgress_ = false;
  close(window);
}

void CostumeManager::close(CostumeWindow& window) {
  if (runInProgress_) {
    closeAfterRun_ = true;
    return;
  }
  if (closed_) return;
  closed_ = true;
  // A game that cannot be started is told before the application ends.
  try {
    startGameIfChosen();
  } catch (const std::exception& failure) {
    window.showError(failure);
  }
  window.endApplication();
}

void CostumeManager::startGameIfChosen() {
  if (playGame_) launcher_.startGame();
}

void CostumeManager::dressHero(Hero hero, int itemIndex) {
  const HeroFiles& heroFiles = filesOf(hero);
  const std::string backupFolder = actorsPath_ + std::string{heroFiles.backupFolder};
  const bool swap = itemWearsModel(itemIndex);
  for (int i = 1; i <= heroFiles.costumeCount; ++i) {
    const std::string costume = actorsPath_ + std::string{heroFiles.costume(i)};
    if (swap) {
      keepOriginal(backupFolder, heroFiles.costume(i));
      copyStep_.copy(actorsPath_ + std::string{ModelFiles[static_cast<std::size_t>(itemIndex)]}, costume);
    } else {
      copyStep_.copy(backupFolder + std::string{heroFiles.costume(i)}, costume);
      playGame_ = true;
    }
  }
  if (swap) playGame_ = true;
}

// A backup that stopped midway counts as made, yet lacks some originals: one
// that is still in place is kept before a model overwrites it, and if that
// copy fails the costume file is not touched.
void CostumeManager::keepOriginal(const std::string& backupFolder, std::string_view costume) {
  const std::string backup = backupFolder + std::string{costume};
  const std::string original = actorsPath_ + std::string{costume};
  if (files_.fileExists(backup) || !files_.fileExists(original)) return;
  copyStep_.copyToKeep(original, backup);
}


}  // namespace qorvel
