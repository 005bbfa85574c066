#include "costumes/backup.h"

#include "costumes/errors.h"
#include "costumes/player_texts.h"

namespace qorvel {
namespace {

std::string withoutTrailingBackslash(std::string_view folder) { return std::string{folder.substr(0, folder.size() - 1)}; }

}  // namespace

ModelFingerprints::Model& ModelFingerprints::sized(std::size_t k) {
  Model& model = models_[k];
  if (!model.sized) {
    model.size = files_.fileSize(actorsPath_ + std::string{ModelFiles[k]});
    model.sized = true;
  }
  return model;
}

bool ModelFingerprints::holdAModel(const Fingerprint& bytes) {
  for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
    Model& model = sized(k);
    // Bytes of another size cannot be the model's: it need not be read.
    if (model.size != bytes.size) continue;
    if (!model.fingerprint) model.fingerprint = copyStep_.fingerprintOf(actorsPath_ + std::string{ModelFiles[k]});
    if (*model.fingerprint == bytes) return true;
  }
  return false;
}

bool ModelFingerprints::writtenAsAModel(const std::string& path) {
  const auto size = files_.fileSize(path);
  if (!size) return false;
  std::optional<DosDateTime> time;
  bool timed = false;
  for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
    Model& model = sized(k);
    if (model.size != size) continue;
    if (!model.timed) {
      model.time = files_.lastWriteTime(actorsPath_ + std::string{ModelFiles[k]});
      model.timed = true;
    }
    if (!timed) {
      time = files_.lastWriteTime(path);
      timed = true;
    }
    if (model.time && model.time == time) return true;
  }
  return false;
}

HeroBackup::HeroBackup(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models, SetAside& setAside,
                       const std::string& actorsPath, const HeroFiles& hero, Report& report)
    : files_(files),
      copyStep_(copyStep),
      models_(models),
      setAside_(setAside),
      actorsPath_(actorsPath),
      hero_(hero),
      report_(report),
      copyFingerprints_(static_cast<std::size_t>(hero.costumeCount) + 1),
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

std::string HeroBackup::secondRecordPath() const {
  return actorsPath_ + std::string{hero_.otherBackupFolder} + std::string{hero_.secondRecordName};
}

void HeroBackup::writeSecondRecord() {
  // A first start keeps Ghost's originals before Niobe's folder is made.
  files_.createFolder(actorsPath_ + withoutTrailingBackslash(hero_.otherBackupFolder));
  copyStep_.writeToKeep(record_.text(hero_.namesFromTheOtherFolder), secondRecordPath());
}

std::optional<OriginalsRecord::Reading> HeroBackup::readRecordAt(const std::string& path,
                                                                std::string_view namesFrom) {
  if (!files_.fileExists(path)) return std::nullopt;
  std::optional<std::string> text;
  try {
    text = copyStep_.readSmall(path, OriginalsRecord::LargestText);
  } catch (const Error&) {
    // Made again like any record that fails its check: why it could not be
    // read shows if it cannot be written either, and matters no more once
    // it is written anew.
  }
  if (!text) return OriginalsRecord::Reading{OriginalsRecord{hero_}, false};
  return OriginalsRecord::parse(*text, hero_, namesFrom);
}

// A record that cannot be read, is far too large or fails its own check is
// written anew: from its second copy where that one checks itself, else
// from the copies, as a missing one is made. A second copy that is missing,
// hurt or not the same is written anew from the record.
void HeroBackup::readRecord() {
  const auto own = readRecordAt(recordPath(), {});
  const auto second = readRecordAt(secondRecordPath(), hero_.namesFromTheOtherFolder);
  const bool secondIntact = second && second->intact;
  // A backup made before Qorvel kept records has neither: its record is
  // made without a word, as nothing of it was lost.
  recordExisted_ = own || second;
  if (own && own->intact) {
    found_ = record_ = own->record;
    secondChanged_ = !secondIntact || !second->record.sameOriginalsAs(record_);
    return;
  }
  if (own) found_ = own->record;
  if (secondIntact) {
    record_ = second->record;
    recordChanged_ = true;
    // Told where it says otherwise than the record found.
    madeAgainFromSecondCopy_ = !record_.sameOriginalsAs(found_);
    return;
  }
  recordChanged_ = own.has_value() || second.has_value();
  secondChanged_ = true;}

Fingerprint HeroBackup::copyFingerprint(int costume) {
  auto& known = copyFingerprints_[static_cast<std::size_t>(costume)];
  if (!known) known = copyStep_.fingerprintOf(backupCopyPath(costume));
  return *known;
}

bool HeroBackup::foundElsewhere(int costume, const Fingerprint& bytes) {
  if (models_.holdAModel(bytes)) return true;
  return files_.fileExists(backupCopyPath(costume)) && copyFingerprint(costume) == bytes;
}

void HeroBackup::reportDispute(int costume) {
  report_.notice(texts::filled(texts::CopiesDisagree,
                                  {{texts::Path, files_.fullPathName(costumePath(costume))},
                                   {texts::OtherPath, files_.fullPathName(backupCopyPath(costume))}}));
}

void HeroBackup::moveAside(const std::string& path, const Fingerprint& bytes, std::string_view what) {
  std::string nowAt = setAside_.moveAside(path, bytes, what, folder_);
  report_.movedAside(files_.fullPathName(path), std::move(nowAt));
}

Keeping HeroBackup::keep(int costume, MissingCostume missing) {
  const std::string_view name = hero_.costume(costume);
  const bool copyThere = files_.fileExists(backupCopyPath(costume));
  if (copyThere) {
    if (record_.find(name)) return Keeping::Kept;
    // A copy that the record does not name (made before the folder had a
    // record, or beside one that was lost or damaged) holding a model's
    // bytes is worth nothing: the costume in place may still be the
    // original. Any other is the original where the costume agrees with it
    // or holds a model's bytes; where the two differ, either may be it.
    const Fingerprint copied = copyFingerprint(costume);
    if (!models_.holdAModel(copied)) {
      const std::string costumeFile = costumePath(costume);
      if (files_.fileExists(costumeFile) && !models_.writtenAsAModel(costumeFile)) {
        const Fingerprint inPlace = copyStep_.fingerprintOf(costumeFile);
        if (inPlace != copied && !models_.holdAModel(inPlace)) {
          reportDispute(costume);
          return Keeping::Disputed;
        }
      }
      recordFromCopy(name, copied);
      return Keeping::Kept;
    }
  }
  return keepFromCostume(costume, missing, copyThere);
}

Keeping HeroBackup::keepBeforeOverwriting(int costume) {
  const auto recorded = record_.find(hero_.costume(costume));
  const std::string backupCopy = backupCopyPath(costume);
  if (!recorded || !files_.fileExists(backupCopy)) return keep(costume, MissingCostume::Skip);
  if (!mayBeTheOriginal(costume)) return Keeping::Kept;
  const Fingerprint copied = copyFingerprint(costume);
  if (copied == *recorded) return Keeping::Kept;
  // The copy fails its record. Where the costume holds the same bytes,
  // and they are no model's, the two agree on the original: the record is
  // what is wrong, and the bytes decide.
  const Fingerprint inPlace = copyStep_.fingerprintOf(costumePath(costume));
  if (inPlace == copied && !models_.holdAModel(copied)) {
    recordFromCopy(hero_.costume(costume), copied);
    return Keeping::Kept;
  }
  return keepFromCostume(costume, MissingCostume::Skip, true);
}

void HeroBackup::makeWayForAModel(int costume) {
  const std::string costumeFile = costumePath(costume);
  if (!files_.fileExists(costumeFile) || models_.writtenAsAModel(costumeFile)) return;
  const Fingerprint inPlace = copyStep_.fingerprintOfReplaced(costumeFile);
  if (!foundElsewhere(costume, inPlace)) moveAside(costumeFile, inPlace, SetAside::Costume);
}

// The costume in place becomes its backup copy when it is the original:
// the one recorded, or, with no record of it, one whose bytes are no
// model's; never a model's bytes, whatever a record says. A backup copy
// that it replaces goes aside first unless its bytes are a model's.
Keeping HeroBackup::keepFromCostume(int costume, MissingCostume missing, bool copyThere) {
  const std::string_view name = hero_.costume(costume);
  const std::string costumeFile = costumePath(costume);
  const std::string backupCopy = backupCopyPath(costume);
  if (missing == MissingCostume::Skip && !files_.fileExists(costumeFile)) {
    return Keeping::NothingToKeep;
  }
  const auto recorded = record_.find(name);
  std::optional<bool> holdsAModel;
  const auto isTheOriginal = [&](const Fingerprint& bytes) {
    holdsAModel = models_.holdAModel(bytes);
    return !*holdsAModel && (!recorded || bytes == *recorded);
  };
  std::optional<Fingerprint> accepted;
  if (copyThere) {
    // The copy is to be written over: first the costume is known to be
    // the original, then the copy's bytes go aside if found nowhere else.
    const Fingerprint inPlace = copyStep_.fingerprintOf(costumeFile);
    if (!isTheOriginal(inPlace)) return *holdsAModel ? Keeping::HoldsAModel : Keeping::NotTheOriginal;
    const Fingerprint copied = copyFingerprint(costume);
    if (copied == inPlace) {
      if (!recorded) recordFromCopy(name, copied);
      return Keeping::Kept;
    }
    if (!models_.holdAModel(copied)) moveAside(backupCopy, copied, SetAside::BackupCopy);
    if (recorded) {
      report_.notice(texts::filled(texts::BackupCopyMadeAgain, {{texts::Path, files_.fullPathName(backupCopy)}}));
    }
    accepted = inPlace;
  }
  const auto checked = copyStep_.copyChecked(costumeFile, backupCopy, CopyStep::Durability::OnDisk,
                                             CopyStep::Fallback::None, [&](const Fingerprint& bytes) {
                                               return accepted ? bytes == *accepted : isTheOriginal(bytes);
                                             });
  if (checked.replaced) {
    copyFingerprints_[static_cast<std::size_t>(costume)] = checked.source;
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
  const std::string costumeFile = costumePath(costume);
  const std::string backupCopy = backupCopyPath(costume);
  const auto recorded = record_.find(name);
  const bool costumeThere = files_.fileExists(costumeFile);
  if (!files_.fileExists(backupCopy)) {
    if (!costumeThere) return Restored::Done;  // the game lacks the costume: there is nothing to put back
    if (mayBeTheOriginal(costume) && keepFromCostume(costume, MissingCostume::Skip, false) == Keeping::Kept) {
      return Restored::Done;
    }
    return Restored::CopyMissing;
  }
  // The copy goes over the costume only when it is the original: the one
  // recorded, or, with no record of it, one whose bytes are no model's and
  // that the costume, unless a model's copy, agrees with.
  const Fingerprint copied = copyFingerprint(costume);
  Restored why = Restored::Done;
  if (recorded ? copied != *recorded : models_.holdAModel(copied)) {
    why = recorded ? Restored::CopyDamaged : Restored::CopyIsAModel;
  }
  std::optional<Fingerprint> inPlace;
  if (costumeThere && !models_.writtenAsAModel(costumeFile)) inPlace = copyStep_.fingerprintOfReplaced(costumeFile);
  if (why == Restored::CopyDamaged && inPlace == copied && !models_.holdAModel(copied)) {
    // Costume and copy agree on the original: the record is what is wrong.
    recordFromCopy(name, copied);
    return Restored::Done;
  }
  if (why == Restored::Done) {
    if (inPlace == copied) {  // the original is in place already
      if (!recorded) recordFromCopy(name, copied);
      return Restored::Done;
    }
    if (inPlace && !models_.holdAModel(*inPlace)) {
      if (!recorded) {
        reportDispute(costume);
        return Restored::Disputed;
      }
      moveAside(costumeFile, *inPlace, SetAside::Costume);
    }
    // Only the original, safe in its backup copy, goes over the costume: in
    // place too, should the folder refuse the copy beside it.
    const auto checked = copyStep_.copyChecked(backupCopy, costumeFile, CopyStep::Durability::AsWritten,
                                               CopyStep::Fallback::InPlace,
                                               [&](const Fingerprint& bytes) { return bytes == copied; });
    if (checked.replaced) {
      if (!recorded) recordFromCopy(name, copied);
      return Restored::Done;
    }
    why = Restored::CopyDamaged;  // it changed while it was read
  }
  // The costume in place may be the original after all, and then the last one left.
  if (costumeThere && mayBeTheOriginal(costume) &&
      keepFromCostume(costume, MissingCostume::Skip, true) == Keeping::Kept) {
    return Restored::Done;
  }
  return why;
}

void HeroBackup::record(std::string_view name, const Fingerprint& fingerprint) {
  record_.add(name, fingerprint);
  recordChanged_ = true;
  secondChanged_ = true;
}

void HeroBackup::recordFromCopy(std::string_view name, const Fingerprint& fingerprint) {
  record(name, fingerprint);
  if (found_.find(name) != fingerprint) remadeFromCopies_ = true;
}

void HeroBackup::saveRecord() {
  const bool wasMadeAgain = recordChanged_ && (madeAgainFromSecondCopy_ || (remadeFromCopies_ && recordExisted_));
  try {
    if (recordChanged_) copyStep_.writeToKeep(record_.text(), recordPath());
    recordChanged_ = false;
    if (secondChanged_) writeSecondRecord();
    secondChanged_ = false;
  } catch (const Error& failure) {
    report_.failure(texts::withFullStop(failure.what()) + '\n' + std::string{texts::RecordNotSaved});
    return;
  }
  if (!wasMadeAgain) return;
  const std::string path = files_.fullPathName(recordPath());
  const std::string secondCopy = files_.fullPathName(secondRecordPath());
  report_.notice(madeAgainFromSecondCopy_
                        ? texts::filled(texts::RecordMadeAgainFromItsCopy,
                                        {{texts::Path, path}, {texts::OtherPath, secondCopy}})
                        : texts::filled(texts::RecordMadeAgain, {{texts::Path, path}}));
}

void HeroBackup::saveRecordAfterFailure() noexcept {
  try {
    // Its second copy waits for the next start, which finds it not the same.
    if (recordChanged_) copyStep_.writeToKeep(record_.text(), recordPath());
  } catch (const std::exception&) {
    // The failure being reported comes first; see the declaration.
  }
}

namespace {

constexpr SystemError PathNotFound = 3;

// The file whose presence tells that the hero's backup was made.
std::string markerPath(const std::string& actorsPath, const HeroFiles& hero) {
  return actorsPath + std::string{hero.backupFolder} + std::string{MarkerFileName};
}

// The folder or file that refused the marker, as its failure's second line.
std::string whatRefusedTheMarker(FileSystem& files, const std::string& actorsPath, const std::string& folder,
                                 const std::string& marker, SystemError error) {
  std::string_view text = texts::MarkerNotWritten;
  std::string refused = marker;
  if (error == PathNotFound) {
    const bool noActors = files.filesIn(actorsPath).empty();
    text = noActors ? texts::NoActorsFolder : texts::BackupFolderNotMade;
    refused = withoutTrailingBackslash(noActors ? actorsPath : folder);
  }
  return texts::filled(text, {{texts::Path, files.fullPathName(refused)}});
}

// The marker is one byte 0x00, written in one call so that a byte the
// system did not take answers texts::ShortWriteCode rather than a full
// disk's code. Others may read and write it meanwhile, as a scanner that
// opens a new file at once does.
SystemError writeMarker(FileSystem& files, const std::string& path) {
  const Opened marker = files.createFile(path, Sharing::ReadingAndWriting);
  if (marker.error) return marker.error;
  const std::byte zero{0};
  std::size_t stored = 0;
  if (const auto error = marker.file->writeOnce({&zero, 1}, stored)) return error;
  if (stored != 1) return texts::ShortWriteCode;
  return marker.file->close();
}

// Makes the hero's backup folder, where it is missing, and its marker;
// answers why the marker could not be written, 0 once it is there.
SystemError writeMarkerOfAFirstBackup(FileSystem& files, const std::string& folder, const std::string& marker) {
  // A folder that cannot be made shows when the marker cannot be written.
  files.createFolder(withoutTrailingBackslash(folder));
  return writeMarker(files, marker);
}

}  // namespace

void makeBackupFolderIfMissing(FileSystem& files, const std::string& actorsPath, const HeroFiles& hero) {
  const std::string folder = actorsPath + std::string{hero.backupFolder};
  const std::string marker = markerPath(actorsPath, hero);
  if (files.fileExists(marker)) return;
  // Only a folder that is not there stops the run: where something else
  // refused the marker (a folder of its name), the folder stands, and the
  // run keeps the originals in it as before.
  if (const auto error = writeMarkerOfAFirstBackup(files, folder, marker); error == PathNotFound) {
    throw EInOutError(error, whatRefusedTheMarker(files, actorsPath, folder, marker, error));
  }
}

void backUpHero(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models, SetAside& setAside,
                const std::string& actorsPath, const HeroFiles& hero, Report& report) {
  const std::string folder = actorsPath + std::string{hero.backupFolder};
  const std::string marker = markerPath(actorsPath, hero);
  const bool firstBackup = !files.fileExists(marker);
  if (firstBackup) {
    if (const auto error = writeMarkerOfAFirstBackup(files, folder, marker)) {
      throw EInOutError(error, whatRefusedTheMarker(files, actorsPath, folder, marker, error));
    }
  }

  HeroBackup backup{files, copyStep, models, setAside, actorsPath, hero, report};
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
  backup.saveRecord();
}

}  // namespace qorvel
