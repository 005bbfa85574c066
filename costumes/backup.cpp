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
      folder_(actorsPath + std::string{hero.backupFolder}) {
  const std::string recordPath = folder_ + std::string{OriginalsRecord::FileName};
  if (files_.fileExists(recordPath)) record_ = OriginalsRecord::parse(copyStep_.readWhole(recordPath));
}

std::string HeroBackup::costumePath(int costume) const {
  return actorsPath_ + std::string{hero_.costume(costume)};
}

std::string HeroBackup::backupCopyPath(int costume) const {
  return folder_ + std::string{hero_.costume(costume)};
}

Keeping HeroBackup::keep(int costume, MissingCostume missing) {
  const std::string_view name = hero_.costume(costume);
  const std::string costumeFile = costumePath(costume);
  const std::string backupCopy = backupCopyPath(costume);
  const auto recorded = record_.find(name);

  if (files_.fileExists(backupCopy)) {
    if (recorded) return Keeping::Kept;
    // A copy made before its folder had a record is trusted once, as the
    // original it was made from, unless it holds a model's bytes: then it
    // is worth nothing, and the costume in place may still be the original.
    const Fingerprint copied = copyStep_.fingerprintOf(backupCopy);
    if (!models_.holdAModel(copied)) {
      record(name, copied);
      return Keeping::Kept;
    }
  }
  if (missing == MissingCostume::Skip && !files_.fileExists(costumeFile)) {
    return Keeping::NothingToKeep;
  }

  // With no record yet, only bytes that are no model's are the original.
  std::optional<bool> holdsAModel;
  const auto checked = copyStep_.copyChecked(
      costumeFile, backupCopy, CopyStep::Durability::OnDisk, [&](const Fingerprint& bytes) {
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

void HeroBackup::restore(int costume) {
  const std::string backupCopy = backupCopyPath(costume);
  const auto recorded = record_.find(hero_.costume(costume));
  const auto checked = copyStep_.copyChecked(
      backupCopy, costumePath(costume), CopyStep::Durability::AsWritten,
      [&](const Fingerprint& bytes) { return recorded && bytes == *recorded; });
  if (!checked.replaced) throw EDamagedBackupCopy(files_.fullPathName(backupCopy));
}

void HeroBackup::record(std::string_view name, const Fingerprint& fingerprint) {
  record_.add(name, fingerprint);
  recordChanged_ = true;
}

void HeroBackup::saveRecord() {
  if (!recordChanged_) return;
  copyStep_.writeToKeep(record_.text(), folder_ + std::string{OriginalsRecord::FileName});
  recordChanged_ = false;
}

void HeroBackup::saveRecordAfterFailure() noexcept {
  try {
    saveRecord();
  } catch (const std::exception&) {
    // The failure being reported comes first; see the declaration.
  }
}

void backUpHero(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models,
                const std::string& actorsPath, const HeroFiles& hero,
                std::vector<std::string>& notOriginals) {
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
        notOriginals.push_back(files.fullPathName(backup.costumePath(i)));
      }
    }
  } catch (...) {
    backup.saveRecordAfterFailure();
    throw;
  }
  backup.saveRecord();
}

}  // namespace qorvel
