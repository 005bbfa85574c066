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
  // Hands data to the system in one call, past anything write holds in
  // memory: stored is how many bytes the system took, which may be fewer
  // without a failure (a full disk). For a file written this way alone.
  virtual SystemError writeOnce(std::span<const std::byte> data, std::size_t& stored) = 0;
  // Closes the file now and answers why the close failed, if it did; a file
  // is otherwise closed when destroyed, its close's failure unsaid.
  virtual SystemError close() = 0;
  virtual std::optional<DosDateTime> lastWriteTime() = 0;
  // A failure is not reported: the file keeps the time of its writing.
  virtual void setLastWriteTime(DosDateTime time) = 0;
  // Puts what was written on the disk itself.
  virtual SystemError flush() = 0;
};

// What other programs may do with a file while it is open.
enum class Sharing {
  Nothing,            // every other open of the file is refused
  ReadingAndWriting,  // others may read and write along, not remove or rename it
};

// What opening an existing file for writing does to the bytes it holds.
enum class Contents { Kept, Emptied };

// What the system tells of a name, as far as it matters here: whether a
// folder is read-only is not told.
enum class Attributes { None, Normal, ReadOnly, Folder };

struct Opened {
  std::unique_ptr<OpenFile> file;  // null when error is set
  SystemError error = 0;
};

// The system's file calls, each answering at once and deciding nothing:
// what to do when a call is refused (a file held for a moment, a rename
// refused for good, a read-only file) is the costume manager's.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // For reading, letting others read along; the file must exist.
  virtual Opened openForReading(const std::string& path) = 0;
  // For reading and writing, new or an existing file emptied. A failure
  // leaves an existing file as it was.
  virtual Opened createFile(const std::string& path, Sharing sharing) = 0;
  // An existing file for writing; answers 2 (file not found) where no file
  // has the name, and the error that writing over it would give otherwise.
  virtual Opened openForWriting(const std::string& path, Sharing sharing, Contents contents) = 0;
  // Answers 0 once the file is gone, or why not: 5 (access denied) for a
  // folder or a read-only file.
  virtual SystemError removeFile(const std::string& path) = 0;
  // Renames from over to, replacing a file of that name, and puts the
  // rename on the disk. A file that a reader holds for a moment may make
  // it fail; a read-only to is not refused everywhere (Wine replaces it).
  virtual SystemError renameOver(const std::string& from, const std::string& to) = 0;
  virtual Attributes attributesOf(const std::string& path) = 0;
  // Clears the read-only flag, keeping the other attributes; a failure
  // shows in the next call on the file.
  virtual void clearReadOnly(const std::string& path) = 0;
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
  // The path as the system expands it, as error messages name it.
  virtual std::string fullPathName(const std::string& path) = 0;
  // The system's own text for an error code, as a message ends with it:
  // without the trailing spaces, line breaks and full stops.
  virtual std::string systemErrorText(SystemError code) = 0;
};

}  // namespace qorvel
