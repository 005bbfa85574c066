#pragma once
// The copy step: copies a source file over a destination in blocks, letting
// waiting window messages through before every block, so that the window
// stays live during a long copy.

#include <cstddef>
#include <string>
#include <string_view>

#include "costumes/file_system.h"
#include "costumes/message_step.h"

namespace qorvel {

class CopyStep {
 public:
  CopyStep(FileSystem& files, MessageStep& messages) : files_(files), messages_(messages) {}

  // The block that each pass copies; a message step comes before each.
  static constexpr std::size_t BlockSize = 1024;

  // Whether a copy takes its source's last-write time, as every copy of the
  // program does; without it the copy keeps the time of its writing.
  bool keepsSourceTime = true;

  // Replaces dest with a copy of source, both full paths, whole or not at
  // all: the copy is written beside dest under dest + PartialSuffix and
  // renamed over it only once complete, so that a failure midway (a full
  // disk, a read error, the tool killed) leaves dest exactly as it was.
  // Raises EFOpenError or EFCreateError when a file cannot be opened, and
  // EReadError, EWriteError or EIntOverflow midway; every error names source
  // or dest, never the temporary name.
  void copy(const std::string& source, const std::string& dest);

  // As copy, and the copy is put on the disk itself before the rename: for
  // the only copy of an original, which must survive a power loss.
  void copyToKeep(const std::string& source, const std::string& dest);

  // A file of this ending is a copy that never completed; the next copy
  // of the same file replaces it.
  static constexpr std::string_view PartialSuffix = ".partial";

 private:
  enum class Durability { AsWritten, OnDisk };
  void replace(const std::string& source, const std::string& dest, Durability durability);

  FileSystem& files_;
  MessageStep& messages_;
};

}  // namespace qorvel
