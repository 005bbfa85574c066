#pragma once
// What the costume manager needs of the file system. Paths are UTF-8 text
// with backslashes, built by plain concatenation; error codes are the
// platform's numbers in Windows' numbering (2 file not found, 3 path not
// found, 5 access denied, 32 sharing violation, 112 disk full), 0 for none.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qorvel {

using SystemError = std::uint32_t;

// A last-write time as the copy step carries it: local time, whole seconds
// in steps of two.
struct DosDateTime {
  std::uint16_t date = 0;
  std::uint16_t time = 0;
  bool operator==(const DosDateTime&) const = default;
};

// An open file, closed when destroyed.
class OpenFile {
 public:
  virtual ~OpenFile() = default;
  // count is the number of bytes read: the whole buffer unless the file
  // ends first, 0 at its end. A file layer should keep to that (ChunkedFile
  // does, whatever the system answers), but a reader never relies on a
  // short read for the end: only 0 ends a file, so that a layer that answers
  // short in the middle (a network share, a filter) cannot shorten a copy.
  virtual SystemError read(std::span<std::byte> buffer, std::size_t& count) = 0;
  // Takes all of data, or answers why not. A file may hold written bytes in
  // memory and store them later. The file layer alone knows how the system
  // tells of a full disk: a write that it stored only in part, without a
  // reason, answers 112 (disk full).
  virtual SystemError write(std::span<const std::byte> data) = 0;
  // Stores what writes left in memory; answers the first failure of any
  // write, which may have come after its write had answered. A file closed
  // without it may lack its last writes.
  virtual SystemError finishWriting() = 0;
  virtual std::optional<DosDateTime> lastWriteTime() = 0;
  // A failure is not reported: the file keeps the time of its writing.
  virtual void setLastWriteTime(DosDateTime time) = 0;
  // Puts what was written on the disk itself.
  virtual SystemError flush() = 0;
};

struct Opened {
  std::unique_ptr<OpenFile> file;  // null when error is set
  SystemError error = 0;
};

// Each call answers at once: one refused because another program holds the
// file for a moment is tried again by the caller (costumes/held_file_retry.h),
// whose pauses let the window's messages through.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // For reading, shared with nobody while open; the file must exist.
  virtual Opened openToCopyFrom(const std::string& path) = 0;
  // For reading and writing, shared with nobody; an existing file is emptied.
  // A failure leaves an existing file as it was.
  virtual Opened createToCopyInto(const std::string& path) = 0;
  // Opens an existing file for writing without changing it, shared with
  // nobody: it proves that the file may be replaced, with the error that
  // writing over it would give, and keeps other programs off it while open.
  // Answers 2 (file not found) where no file has the name.
  virtual Opened claimToReplace(const std::string& path) = 0;
  // Opens an existing file for writing, emptied, letting others read and
  // write along: how a file's bytes are replaced where renaming over it is
  // refused for good.
  virtual Opened openToOverwrite(const std::string& path) = 0;
  // Answers 0 once the file is gone, or why not.
  virtual SystemError removeFile(const std::string& path) = 0;
  // Removes a file that an earlier run left, read-only or not; answers 0
  // when nothing is left under the name, else why it could not go (a
  // folder of the name, a file another program holds).
  virtual SystemError removeLeftover(const std::string& path) = 0;
  // Renames from over to, replacing it, and puts the rename on the disk.
  // A file that a reader holds for a moment may make it fail.
  virtual SystemError replaceFile(const std::string& from, const std::string& to) = 0;
  // True for a file only; what cannot be found counts as absent.
  virtual bool fileExists(const std::string& path) = 0;
  // A file's size in bytes; none where no file can be found.
  virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;
  // A file's last-write time, as a copy carries it; none where no file can
  // be found or the system tells none.
  virtual std::optional<DosDateTime> lastWriteTime(const std::string& path) = 0;
  // Renames from to to, which nothing may have: answers 183 (already
  // exists) where something has it.
  virtual SystemError moveFile(const std::string& from, const std::string& to) = 0;
  // The names of the files (not folders) in the folder, a path with its
  // trailing backslash, in no set order; none where it cannot be read.
  virtual std::vector<std::string> filesIn(const std::string& folder) = 0;
  // The local time now, as a file written now bears it.
  virtual DosDateTime timeNow() = 0;
  // Creates the last folder of the path; whether that worked shows later.
  virtual void createFolder(const std::string& path) = 0;
  // Creates the file (others may read and write it meanwhile), writes the one
  // byte 0x00 and closes it. Answers the first failure's code, or
  // texts::ShortWriteCode when the byte was not stored.
  virtual SystemError writeMarker(const std::string& path) = 0;
  // The path as the system expands it, as error messages name it.
  virtual std::string fullPathName(const std::string& path) = 0;
  // The system's own text for an error code, as a message ends with it:
  // without the trailing spaces, line breaks and full stops.
  virtual std::string systemErrorText(SystemError code) = 0;
};

}  // namespace qorvel
