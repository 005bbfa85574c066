#pragma once
// The window's copy component: the caller sets SourceFile and DestFile to
// full paths, then RunCopy copies the source over the destination in blocks,
// letting waiting window messages through before every block.

#include <cstdint>
#include <string>
#include <string_view>

#include "costumes/file_system.h"
#include "costumes/message_step.h"

namespace qorvel {

enum class OverwriteMode { omAlways };

class CopyStep {
 public:
  CopyStep(FileSystem& files, MessageStep& messages) : files_(files), messages_(messages) {}

  std::string SourceFile;
  std::string DestFile;
  std::int32_t BufferSize = 1024;
  OverwriteMode Overwrite = OverwriteMode::omAlways;
  bool CopyDateTime = true;

  // Replaces DestFile with a copy of SourceFile, whole or not at all: the
  // copy is written beside it under DestFile + PartialSuffix and renamed over
  // it only once complete, so that a failure midway (a full disk, a read
  // error, the tool killed) leaves DestFile exactly as it was. Raises
  // EFOpenError or EFCreateError when a file cannot be opened, and
  // EReadError, EWriteError or EIntOverflow midway; every error names
  // SourceFile or DestFile, never the temporary name.
  void RunCopy();

  // As RunCopy, and the copy is put on the disk itself before the rename:
  // for the only copy of an original, which must survive a power loss.
  void RunCopyWhole();

  // A file of this ending is a copy that never completed; the next copy
  // of the same file replaces it.
  static constexpr std::string_view PartialSuffix = ".partial";

 private:
  enum class Durability { AsWritten, OnDisk };
  void copy(Durability durability);

  FileSystem& files_;
  MessageStep& messages_;
};

}  // namespace qorvel
