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
  const std::string model =
      swap ? actorsPath_ + std::string{ModelFiles[static_cast<std::size_t>(itemIndex)]} : std::string{};
  for (int i = 1; i <= heroFiles.costumeCount; ++i) {
    const std::string costume = actorsPath_ + std::string{heroFiles.costume(i)};
    const std::string backupCopy = backupFolder + std::string{heroFiles.costume(i)};
    if (swap) {
      // A start whose backup failed may have left this original unkept: it
      // is kept now, and if that copy fails the costume is not touched.
      keepOriginal(files_, copyStep_, costume, backupCopy);
      copyStep_.copy(model, costume);
    } else {
      copyStep_.copy(backupCopy, costume);
      playGame_ = true;
    }
  }
  if (swap) playGame_ = true;
}

}  // namespace qorvel
