#pragma once
// An in-memory file system with Windows' rules for the calls the costume
// manager makes, and switches that make a chosen call fail.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "costumes/file_system.h"

namespace qorvel::testing {

inline constexpr SystemError FileNotFound = 2;
inline constexpr SystemError PathNotFound = 3;
inline constexpr SystemError AccessDenied = 5;
inline constexpr SystemError SharingViolation = 32;
inline constexpr SystemError CrcError = 23;
inline constexpr SystemError DiskFull = 112;
inline constexpr SystemError AlreadyExists = 183;

// The time every write gives a file, before a copy stamps its own.
inline constexpr DosDateTime TimeOfWriting{0x5A8F, 0x7000};

struct FakeFile {
  std::string content;
  DosDateTime time = TimeOfWriting;
  bool hasTime = true;
  // A file of this many zero bytes that is never held in memory.
  std::uint64_t zeros = 0;
  // Writes only count their bytes: for copies too large to keep.
  bool discardWrites = false;
  std::uint64_t size() const { return zeros + content.size(); }
};

class FakeFileSystem final : public FileSystem {
 public:
  FakeFileSystem();

  std::map<std::string, FakeFile> files;
  std::set<std::string> folders;
  // Creating over them, opening them for writing and removing them is
  // refused; renaming over them is not, as Wine does it.
  std::set<std::string> readOnly;
  std::set<std::string> heldElsewhere;  // another program holds them open
  std::set<std::string> discardWritesTo;  // files made there only count their bytes
  std::map<std::string, std::uint64_t> failReadAt;  // a read reaching this offset fails
  // Reads of these answer at most this many bytes, as a network share or a
  // filter may, short of the end of the file.
  std::map<std::string, std::size_t> shortReads;
  std::map<std::string, std::uint64_t> shortWriteAt;  // a write stops at this offset
  std::map<std::string, SystemError> createFailure;  // creating these fails with the code
  std::map<std::string, SystemError> writeFailure;   // writes to these fail with the code, storing nothing
  std::map<std::string, SystemError> closeFailure;   // closing these fails with the code
  std::set<std::string> failFlush;
  std::set<std::string> failFinishWriting;  // a write held back fails when stored
  // Renaming over these is refused, as a file-system filter or a reader
  // that shares writing but not deletion refuses it.
  std::set<std::string> refuseRenameOver;
  // Another program holds these for a moment: the next tries to open,
  // rename over or remove each, as many as given, are refused with a
  // sharing violation.
  std::map<std::string, int> heldForTries;
  // Folders that let no new file be made in them, nor one be removed or
  // renamed, while their files may be written (permissions set file by file).
  std::set<std::string> refuseNewFilesIn;

  // What timeNow answers.
  DosDateTime now = TimeOfWriting;

  // What was done, in order: "exists P", "size P", "folder P", "open P"
  // (for reading), "create P", "claim P" (opened for writing, its bytes
  // kept), "overwrite P" (opened for writing, emptied), each of the three
  // with "-shared" after its word where others may read and write along,
  // "flush P", "replace P" (renamed over), "writable P" (read-only flag
  // cleared), "remove P", "move P", "time P" (a last-write time asked of a
  // path). Attributes asked are not counted.
  std::vector<std::string> calls;
  int openNow = 0;

  Opened openForReading(const std::string& path) override;
  Opened createFile(const std::string& path, Sharing sharing) override;
  Opened openForWriting(const std::string& path, Sharing sharing, Contents contents) override;
  SystemError removeFile(const std::string& path) override;
  SystemError renameOver(const std::string& from, const std::string& to) override;
  Attributes attributesOf(const std::string& path) override;
  void clearReadOnly(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  std::optional<DosDateTime> lastWriteTime(const std::string& path) override;
  SystemError moveFile(const std::string& from, const std::string& to) override;
  std::vector<std::string> filesIn(const std::string& folder) override;
  DosDateTime timeNow() override { return now; }
  void createFolder(const std::string& path) override;
  std::string fullPathName(const std::string& path) override;
  std::string systemErrorText(SystemError code) override;

  // Calls of one kind, in order, without the kind's word.
  std::vector<std::string> callsOf(const std::string& kind) const;

 private:
  friend class FakeOpenFile;
  SystemError refuseCreate(const std::string& path) const;
  // A sharing violation while the file is held for more tries.
  SystemError heldForThisTry(const std::string& path);
  std::set<std::string> open_;
};

}  // namespace qorvel::testing
