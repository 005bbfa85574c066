#pragma once
// The window's copy component: the caller sets SourceFile and DestFile to
// full paths, then RunCopy copies the source over the destination in blocks,
// letting waiting window messages through before every block.

#include <cstdint>
#include <string>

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

 private:
  FileSystem& files_;
  MessageStep& messages_;
};

}  // namespace qorvel
