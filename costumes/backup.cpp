#include "costumes/backup.h"

#include "costumes/errors.h"

namespace qorvel {

bool ModelFingerprints::holdAModel(const Fingerprint& bytes) {
  for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
    Model& model = models_[k];
    const std::string path = actorsPath_ + std::string{ModelFiles[k]};
    if (!model.sized) {
      model.size = files_.fileSize(path);
      model.sized = true;
    }
    // Bytes of another size cannot be the model's: it need not be read.
    if (model.size != bytes.size) continue;
    if (!model.fingerprint) model.fingerprint = copyStep_.fingerprintOf(path);
    if (*model.fingerprint == bytes) return true;
  }
  return false;
}

HeroBackup::HeroBackup(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models,
                       const std::string& actorsPath, const HeroFiles& hero)
    : files_(files),
      copyStep_(copyStep),
      models_(models),
      actorsPath_(actorsPath),
      hero_(hero),
      folder_(actorsPath + std::string{hero.backupFolder}),
      found_(hero),
      record_(hero) {
  readRecord();
}

std::string HeroBackup::costumePath(int costume) const {
  return actorsPath_ + std::string{hero_.costume(costume)};
}

std::string HeroBackup::backupCopyPath(int costume) const {
  return folder_ + std::string{hero_.costume(costume)};
}

std::string HeroBackup::recordPath() const { return folder_ + std::string{OriginalsRecord::FileName}; }

// A record that cannot be read, is far too large or fails its own check is
// written anew from the copies, as a missing one is made.
void HeroBackup::readRecord() {
  const std::string path = recordPath();
  if (!files_.fileExists(path)) return;
  recordChanged_ = true;
  std::optional<std::string> text;
  try {
    text = copyStep_.readSmall(path, OriginalsRecord::LargestText);
  } catch (const Error&) {
    // Made again like any record that fails its check: why it could not be
    // read shows if it cannot be written either, and matters no more once
    // it is written anew.
    return;
  }
  if (!text) return;
  OriginalsRecord::Reading reading = OriginalsRecord::parse(*text, hero_);
  found_ = reading.record;
  if (!reading.intact) return;
  record_ = found_;
  recordChanged_ = false;
}

Keeping HeroBackup::keep(int costume, MissingCostume missing) {
  const std::string_view name = hero_.costume(costume);
  const std::string backupCopy = backupCopyPath(costume);
  if (files_.fileExists(backupCopy)) {
    if (record_.find(name)) return Keeping::Kept;
    // A copy that the record does not name (made before the folder had a
    // record, or beside one that was lost or damaged) is trusted as the
    // original it was made from, unless it holds a model's bytes: then it is
    // worth nothing, and the costume in place may still be the original.
    const Fingerprint copied = copyStep_.fingerprintOf(backupCopy);
    if (!models_.holdAModel(copied)) {
      recordFromCopy(name, copied);
      return Keeping::Kept;
    }
  }
  return keepFromCostume(costume, missing);
}

Keeping HeroBackup::keepBeforeOverwriting(int costume) {
  const auto recorded = record_.find(hero_.costume(costume));
  const std::string backupCopy = backupCopyPath(costume);
  if (!recorded || !files_.fileExists(backupCopy)) return keep(costume, MissingCostume::Skip);
  if (!mayBeTheOriginal(costume)) return Keeping::Kept;
  if (copyStep_.fingerprintOf(backupCopy) == *recorded) return Keeping::Kept;
  return keepFromCostume(costume, MissingCostume::Skip);
}

// The costume in place becomes its backup copy when it is the original:
// the one recorded, or, with no record of it, one whose bytes are no model's.
Keeping HeroBackup::keepFromCostume(int costume, MissingCostume missing) {
  const std::string_view name = hero_.costume(costume);
  const std::string costumeFile = costumePath(costume);
  if (missing == MissingCostume::Skip && !files_.fileExists(costumeFile)) {
    return Keeping::NothingToKeep;
  }
  const auto recorded = record_.find(name);
  std::optional<bool> holdsAModel;
  const auto checked = copyStep_.copyChecked(
      costumeFile, backupCopyPath(costume), CopyStep::Durability::OnDisk, CopyStep::Fallback::None,
      [&](const Fingerprint& bytes) {
        if (recorded) return bytes == *recorded;
        holdsAModel = models_.holdAModel(bytes);
        return !*holdsAModel;
      });
  if (checked.replaced) {
    if (!recorded) record(name, checked.source);
    return Keeping::Kept;
  }
  if (!holdsAModel) holdsAModel = models_.holdAModel(checked.source);
  return *holdsAModel ? Keeping::HoldsAModel : Keeping::NotTheOriginal;
}

// As far as a cheap look tells: with a record, the costume has the recorded
// size; without one, it holds no model's bytes.
bool HeroBackup::mayBeTheOriginal(int costume) {
  const std::string costumeFile = costumePath(costume);
  if (const auto recorded = record_.find(hero_.costume(costume))) {
    return files_.fileSize(costumeFile) == recorded->size;
  }
  return files_.fileExists(costumeFile) && !models_.holdAModel(copyStep_.fingerprintOf(costumeFile));
}

HeroBackup::Restored HeroBackup::restore(int costume) {
  const std::string_view name = hero_.costume(costume);
  const std::string backupCopy = backupCopyPath(costume);
  const auto recorded = record_.find(name);
  Restored why = Restored::CopyMissing;
  if (files_.fileExists(backupCopy)) {
    // Only the original, safe in its backup copy, goes over the costume: in
    // place too, should the folder refuse the copy beside it.
    const auto checked = copyStep_.copyChecked(
        backupCopy, costumePath(costume), CopyStep::Durability::AsWritten, CopyStep::Fallback::InPlace,
        [&](const Fingerprint& bytes) {
          return recorded ? bytes == *recorded : !models_.holdAModel(bytes);
        });
    if (checked.replaced) {
      if (!recorded) recordFromCopy(name, checked.source);
      return Restored::Done;
    }
    why = recorded ? Restored::CopyDamaged : Restored::CopyIsAModel;
  } else if (!files_.fileExists(costumePath(costume))) {
    return Restored::Done;  // the game lacks the costume: there is nothing to put back
  }
  // The costume in place may be the original after all, and then the last one left.
  if (mayBeTheOriginal(costume) && keepFromCostume(costume, MissingCostume::Skip) == Keeping::Kept) {
    return Restored::Done;
  }
  return why;
}

void HeroBackup::record(std::string_view name, const Fingerprint& fingerprint) {
  record_.add(name, fingerprint);
  recordChanged_ = true;
}

void HeroBackup::recordFromCopy(std::string_view name, const Fingerprint& fingerprint) {
  record(name, fingerprint);
  if (found_.find(name) != fingerprint) remadeFromCopies_ = true;
}

void HeroBackup::saveRecord(Report& report) {
  if (!recordChanged_) return;
  try {
    copyStep_.writeToKeep(record_.text(), recordPath());
  } catch (const Error& failure) {
    report.paragraph(texts::withFullStop(failure.what()) + '\n' + std::string{texts::RecordNotSaved});
    return;
  }
  recordChanged_ = false;
  if (remadeFromCopies_) {
    report.paragraph(texts::filled(texts::RecordMadeAgain, {{texts::Path, files_.fullPathName(recordPath())}}));
  }
}

void HeroBackup::saveRecordAfterFailure() noexcept {
  try {
    if (recordChanged_) copyStep_.writeToKeep(record_.text(), recordPath());
  } catch (const std::exception&) {
    // The failure being reported comes first; see the declaration.
  }
}

void backUpHero(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models,
                const std::string& actorsPath, const HeroFiles& hero, Report& report) {
  const std::string folder = actorsPath + std::string{hero.backupFolder};
  const std::string marker = folder + std::string{MarkerFileName};
  const bool firstBackup = !files.fileExists(marker);
  if (firstBackup) {
    // A folder that cannot be made shows when the marker cannot be written.
    files.createFolder(folder.substr(0, folder.size() - 1));
    if (const auto error = files.writeMarker(marker)) throw EInOutError(error);
  }

  HeroBackup backup{files, copyStep, models, actorsPath, hero};
  const auto missing = firstBackup ? HeroBackup::MissingCostume::Report : HeroBackup::MissingCostume::Skip;
  try {
    for (int i = 1; i <= hero.costumeCount; ++i) {
      const Keeping keeping = backup.keep(i, missing);
      if (keeping == Keeping::HoldsAModel || keeping == Keeping::NotTheOriginal) {
        report.notOriginal(files.fullPathName(backup.costumePath(i)));
      }
    }
  } catch (...) {
    backup.saveRecordAfterFailure();
    throw;
  }
  backup.saveRecord(report);
}

}  // namespace qorvel
