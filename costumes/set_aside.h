#pragma once
// Bytes that exist nowhere else under the actors folder are never written
// over or removed, whatever a record or a comparison says of them: a
// judgement may be wrong, a second copy is not. Before Qorvel writes where
// such bytes are, it moves them into the hero's set-aside folder, inside
// its backup folder, where Qorvel never writes over or removes anything.

#include <string>
#include <string_view>

#include "costumes/copy_step.h"
#include "costumes/file_system.h"
#include "costumes/fingerprint.h"
#include "costumes/message_step.h"

namespace qorvel {

class SetAside {
 public:
  static constexpr std::string_view FolderName = "set-aside";

  SetAside(FileSystem& files, MessageStep& messages, CopyStep& copyStep)
      : files_(files), messages_(messages), copyStep_(copyStep) {}

  // What a file was, as its set-aside name says.
  static constexpr std::string_view Costume = "costume";
  static constexpr std::string_view BackupCopy = "backup copy";

  // Moves the file at path, which holds bytes, into backupFolder's
  // set-aside folder, named for when it was moved, what it was and its
  // name, never over another file there. Where a file there holds the same
  // bytes already, nothing is moved: they are kept once. Answers the full
  // path where the bytes are now. Raises EMoveAsideError when the file
  // cannot be moved, so that nothing is written over it.
  std::string moveAside(const std::string& path, const Fingerprint& bytes, std::string_view what,
                        const std::string& backupFolder);

 private:
  FileSystem& files_;
  MessageStep& messages_;
  CopyStep& copyStep_;
};

}  // namespace qorvel
