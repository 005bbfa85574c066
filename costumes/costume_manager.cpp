#include "costumes/costume_manager.h"

#include "costumes/actors_path.h"
#include "costumes/backup.h"
#include "costumes/errors.h"
#include "costumes/player_texts.h"

namespace qorvel {
namespace {

// Tells the report of the unfinished copies that the work could not
// remove, also where a failure stops the work.
class LeftoversToReport {
 public:
  LeftoversToReport(CopyStep& copyStep, Report& report) : copyStep_(copyStep), report_(report) {}
  LeftoversToReport(const LeftoversToReport&) = delete;
  LeftoversToReport& operator=(const LeftoversToReport&) = delete;
  ~LeftoversToReport() {
    for (const auto& leftover : copyStep_.takeLeftovers()) {
      report_.failure(texts::filled(
          texts::LeftoverCopy, {{texts::Path, leftover.fullPath}, {texts::SystemText, leftover.systemText}}));
    }
  }

 private:
  CopyStep& copyStep_;
  Report& report_;
};

}  // namespace

CostumeManager::CostumeManager(FileSystem& files, MessageStep& messages, GameLauncher& launcher)
    : copyStep_(files, messages), setAside_(files, messages, copyStep_), files_(files), launcher_(launcher) {}

void CostumeManager::backUpOriginals(std::string_view executablePath) {
  playGame_ = false;
  actorsPath_ = actorsPathOf(executablePath);
  ModelFingerprints models{files_, copyStep_, actorsPath_};
  doAndReport([&](Report& report) {
    const LeftoversToReport leftovers{copyStep_, report};
    backUpHero(files_, copyStep_, models, setAside_, actorsPath_, GhostFiles, report);
    backUpHero(files_, copyStep_, models, setAside_, actorsPath_, NiobeFiles, report);
  });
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
    ModelFingerprints models{files_, copyStep_, actorsPath_};
    doAndReport([&](Report& report) {
      const LeftoversToReport leftovers{copyStep_, report};
      dressHero(Hero::Ghost, window.itemIndex(Hero::Ghost), models, report);
      dressHero(Hero::Niobe, window.itemIndex(Hero::Niobe), models, report);
      if (playGame_) report.next(texts::GameStartsNext);
    });
  } catch (const EReport& report) {
    runInProgress_ = false;
    // A run that went to its end closes once its box is read, whatever the
    // box says: what it could not do asks nothing of the run.
    if (!report.workDone() && !closeAfterRun_) throw;
    window.showReport(report);
    close(window);
    return;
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

namespace {

std::string_view whyNotRestored(HeroBackup::Restored restored) {
  switch (restored) {
    case HeroBackup::Restored::CopyMissing: return texts::BackupCopyMissing;
    case HeroBackup::Restored::CopyDamaged: return texts::BackupCopyDamaged;
    default: return texts::BackupCopyIsAModel;
  }
}

}  // namespace

void CostumeManager::dressHero(Hero hero, int itemIndex, ModelFingerprints& models, Report& report) {
  const HeroFiles& heroFiles = filesOf(hero);
  makeBackupFolderIfMissing(files_, actorsPath_, heroFiles);
  HeroBackup backup{files_, copyStep_, models, setAside_, actorsPath_, heroFiles, report};
  try {
    if (itemWearsModel(itemIndex)) {
      swap(backup, heroFiles, actorsPath_ + std::string{ModelFiles[static_cast<std::size_t>(itemIndex)]});
    } else {
      restore(backup, heroFiles, report);
    }
  } catch (...) {
    backup.saveRecordAfterFailure();
    throw;
  }
  backup.saveRecord();
}

void CostumeManager::swap(HeroBackup& backup, const HeroFiles& hero, const std::string& model) {
  for (int i = 1; i <= hero.costumeCount; ++i) {
    // A start whose backup failed may have left this original unkept, or its
    // copy may have been damaged since: it is kept now, and if that fails the
    // costume is not touched. A costume whose bytes are found nowhere else
    // (neither its original nor a model's copy) goes aside first.
    backup.keepBeforeOverwriting(i);
    backup.makeWayForAModel(i);
    // Nothing of it is lost now, should the folder make it be written in place.
    copyStep_.copy(model, backup.costumePath(i), CopyStep::Fallback::InPlace);
  }
  playGame_ = true;
}

// A costume that cannot be restored is left as it is and the restore goes
// on; a failure that would recur for every file stops it at the first.
void CostumeManager::restore(HeroBackup& backup, const HeroFiles& hero, Report& report) {
  for (int i = 1; i <= hero.costumeCount; ++i) {
    const HeroBackup::Restored restored = backup.restore(i);
    if (restored == HeroBackup::Restored::Done) {
      playGame_ = true;
    } else if (restored != HeroBackup::Restored::Disputed) {  // a disputed one is told as such
      report.notRestored(whyNotRestored(restored), files_.fullPathName(backup.backupCopyPath(i)));
    }
  }
}

}  // namespace qorvel
