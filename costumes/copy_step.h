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

  // Raises EFOpenError or EFCreateError when a file cannot be opened, and
  // EReadError, EWriteError or EIntOverflow midway; a copy that fails midway
  // removes what it wrote, so no partial file stands under the copy's name.
  void RunCopy();

  // As RunCopy, but the copy appears under DestFile only once it is whole
  // and on disk: it is written under DestFile + PartialSuffix and then
  // renamed. For the only copy of an original, which must never be mistaken
  // for whole after a crash or a power loss midway. Errors name DestFile.
  void RunCopyWhole();

  // A file of this ending in a backup folder is a copy that never completed;
  // the next copy of the same file replaces it.
  static constexpr std::string_view PartialSuffix = ".partial";

 private:
  enum class Durability { AsWritten, OnDisk };
  void copy(const std::string& writePath, Durability durability);

  FileSystem& files_;
  MessageStep& messages_;
};

}  // namespace qorvel
