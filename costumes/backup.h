#pragma once
// The backup of the heroes' original costumes. Each backup folder holds a
// copy of each original and a record of what each original is (its size
// and SHA-256): nothing but a costume that is its original is ever kept as
// one, nothing but an original is ever restored, and no costume that is the
// last original left is ever overwritten.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "costumes/catalogue.h"
#include "costumes/copy_step.h"
#include "costumes/file_system.h"
#include "costumes/originals_record.h"
#include "costumes/report.h"
#include "costumes/set_aside.h"

namespace qorvel {

// Whether bytes are one of the model files', which a costume holds when a
// hero wears that model. A model is read only when a costume of its size
// is asked about, and once.
class ModelFingerprints {
 public:
  ModelFingerprints(FileSystem& files, CopyStep& copyStep, const std::string& actorsPath)
      : files_(files), copyStep_(copyStep), actorsPath_(actorsPath) {}

  bool holdAModel(const Fingerprint& bytes);
  // Whether the file has a model's size and last-write time, as Qorvel's
  // copy of that model has: a copy bears its source's time. Reads nothing
  // but the file's and the models' sizes and times.
  bool writtenAsAModel(const std::string& path);

 private:
  struct Model;
  Model& sized(std::size_t k);

  FileSystem& files_;
  CopyStep& copyStep_;
  // Owned: a caller may pass a path made for the call.
  std::string actorsPath_;
  struct Model {
    bool sized = false;
    std::optional<std::uint64_t> size;  // none for a model the game folder lacks
    bool timed = false;
    std::optional<DosDateTime> time;
    std::optional<Fingerprint> fingerprint;
  };
  std::array<Model, ModelFiles.size()> models_;
};

// How a costume's original stands once Qorvel has tried to keep it.
enum class Keeping {
  Kept,            // its backup copy is there, and recorded
  NothingToKeep,   // the game folder lacks the costume
  HoldsAModel,     // the costume is a model's copy: overwriting it loses nothing
  NotTheOriginal,  // the costume is not what the record says its original is
  Disputed,        // with no record of it, its backup copy and the costume differ:
                   // either may be the original, and both stay
};

// One hero's backup folder: the copies of the originals and their record.
// The record judges the copies only while it checks itself; a record that
// does not, or is missing, is made again from the copies, each trusted as
// the original it was made from where the costume in place agrees with it
// or holds a model's bytes. Whatever the judgement, bytes found nowhere
// else under the actors folder are moved aside before anything is written
// where they are (costumes/set_aside.h); the report names them.
class HeroBackup {
 public:
  // Reads the folder's record. What the start or run has to tell goes to
  // the report.
  HeroBackup(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models, SetAside& setAside,
             const std::string& actorsPath, const HeroFiles& hero, Report& report);

  std::string costumePath(int costume) const;
  std::string backupCopyPath(int costume) const;

  enum class MissingCostume { Report, Skip };
  // Makes sure that the costume's original is kept, when the costume in
  // place is that original. A backup copy that is recorded is not read.
  Keeping keep(int costume, MissingCostume missing);
  // The same before the costume is overwritten, and a costume that may be
  // its original (it has its recorded size) has its backup copy checked
  // first: where the copy is damaged, the costume is the last original left,
  // and is kept again. A costume of another size makes nothing read.
  Keeping keepBeforeOverwriting(int costume);
  // Makes way for a model over the costume: where its bytes are found
  // nowhere else (no model's, not its backup copy's), they are moved aside.
  // A costume of a model's size and time, as Qorvel writes one, is not read.
  void makeWayForAModel(int costume);

  enum class Restored { Done, CopyMissing, CopyDamaged, CopyIsAModel, Disputed };
  // Copies the original back over the costume, once the costume's bytes
  // are found elsewhere or moved aside. A backup copy that is not the
  // original leaves the costume as it is; where that costume is the
  // original after all, it is kept again, and counts as restored.
  Restored restore(int costume);

  // Puts the record on the disk where it changed. A record that cannot be
  // written costs nothing but the record: the report names it and why.
  void saveRecord();
  // The same, after a failure that is being reported: a record that cannot
  // be saved then leaves its new copies unrecorded, and the next start
  // records them.
  void saveRecordAfterFailure() noexcept;

 private:
  std::string recordPath() const;
  std::string secondRecordPath() const;
  void writeSecondRecord();
  // None where no file has the name; one that cannot be read, or is far
  // too large, is not intact.
  std::optional<OriginalsRecord::Reading> readRecordAt(const std::string& path, std::string_view namesFrom);
  void readRecord();
  // copyThere: whether the costume has a backup copy, which it would replace.
  Keeping keepFromCostume(int costume, MissingCostume missing, bool copyThere);
  bool mayBeTheOriginal(int costume);
  // The backup copy's fingerprint, read once per start or run.
  Fingerprint copyFingerprint(int costume);
  // Whether the bytes are a model's or the backup copy's.
  bool foundElsewhere(int costume, const Fingerprint& bytes);
  void moveAside(const std::string& path, const Fingerprint& bytes, std::string_view what);
  // Tells that the costume and its backup copy differ, with no record to
  // tell which one is the original.
  void reportDispute(int costume);
  void record(std::string_view name, const Fingerprint& fingerprint);
  void recordFromCopy(std::string_view name, const Fingerprint& fingerprint);

  FileSystem& files_;
  CopyStep& copyStep_;
  ModelFingerprints& models_;
  SetAside& setAside_;
  // Owned: a caller may pass a path made for the call.
  std::string actorsPath_;
  // Always GhostFiles or NiobeFiles (costumes/catalogue.h), which outlive
  // every backup.
  const HeroFiles& hero_;
  Report& report_;
  std::vector<std::optional<Fingerprint>> copyFingerprints_;  // by costume number
  std::string folder_;
  OriginalsRecord found_;   // as the folder held it, checked or not
  OriginalsRecord record_;  // what judges the copies
  bool recordChanged_ = false;
  bool secondChanged_ = false;  // the second copy is to be written
  bool madeAgainFromSecondCopy_ = false;
  // Copies were taken into the record for what it did not say of them.
  bool remadeFromCopies_ = false;
  // The record or its second copy was there, checked or not.
  bool recordExisted_ = false;
};

// What a run needs where a start stopped before it made the hero's backup
// (a full disk, a folder that refused): the folder and its marker. The
// run's keeping then takes each original before it is written over, as
// that start would have.
void makeBackupFolderIfMissing(FileSystem& files, const std::string& actorsPath, const HeroFiles& hero);

// The start-up backup of one hero: writes the marker of a first backup,
// then keeps each costume that is its original and reports each that is
// not. Only the first backup reports a costume that the game folder lacks:
// later starts would show the same box each time.
void backUpHero(FileSystem& files, CopyStep& copyStep, ModelFingerprints& models, SetAside& setAside,
                const std::string& actorsPath, const HeroFiles& hero, Report& report);

}  // namespace qorvel
