#pragma once
// The copy step: copies a source file over a destination in blocks, letting
// waiting window messages through before every block, so that the window
// stays live during a long copy.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "costumes/file_system.h"
#include "costumes/message_step.h"
#include "costumes/fingerprint.h"

namespace qorvel {

class CopyStep {
 public:
  CopyStep(FileSystem& files, MessageStep& messages) : files_(files), messages_(messages) {}

  // The block that each pass copies; a message step comes before each. One
  // of the copy's three knobs, each with a job of its own: this one sets how
  // often a long copy offers the window its messages; the file layer's
  // chunk (win32::Win32FileSystem::DefaultChunkSize) sets the size of the
  // calls that the system sees, and so the copy's speed; the message pump's
  // drain interval (win32::MessagePump::DrainInterval) sets how often a step
  // really looks at the queue. A larger block alone copies no faster.
  static constexpr std::size_t BlockSize = 1024;

  // What a copy does where its folder refuses the copy beside dest (it lets
  // no new file be made, while dest itself may be written: permissions set
  // file by file, some file-system filters).
  enum class Fallback {
    None,     // the copy fails, naming dest
    InPlace,  // for a costume whose original is safe in the backup: the
              // bytes, once accepted, go over dest in place
  };

  // Replaces dest with a copy of source, both full paths, bearing the
  // source's last-write time, whole or not at all: the copy is written
  // beside dest under dest + PartialSuffix and renamed over it only once
  // complete, so that a failure midway (a full disk, a read error, the tool
  // killed) leaves dest exactly as it was. Raises EFOpenError or
  // EFCreateError when a file cannot be opened, EFDeleteError when an
  // unfinished copy left beside dest cannot be removed, and EReadError,
  // EWriteError or EIntOverflow midway; every error names the file at
  // fault. A file that another program holds for a moment is waited for
  // (costumes/held_file_retry.h).
  void copy(const std::string& source, const std::string& dest, Fallback fallback);

  enum class Durability {
    AsWritten,
    OnDisk,  // for the only copy of an original, which must survive a power loss
  };
  // Decides, once every byte has passed, whether they may replace dest.
  using Verdict = std::function<bool(const Fingerprint&)>;
  struct CheckedCopy {
    Fingerprint source;
    bool replaced = false;
  };
  // As copy, and the source's fingerprint is taken from the bytes as they
  // pass: dest is replaced only when the verdict accepts them, and is
  // otherwise left exactly as it was.
  CheckedCopy copyChecked(const std::string& source, const std::string& dest, Durability durability,
                          Fallback fallback, const Verdict& accepts);

  // Reads a file through, block by block as a copy does, for its fingerprint.
  Fingerprint fingerprintOf(const std::string& path);
  // The same for a file about to be replaced: one that cannot be opened
  // (the game holds it) raises EFCreateError, as writing over it would.
  Fingerprint fingerprintOfReplaced(const std::string& path);

  // A small file's whole content, such as a record; none when it holds
  // more than largest bytes, of which no more are read.
  std::optional<std::string> readSmall(const std::string& path, std::size_t largest);

  // Makes text the whole content of dest, whole or not at all, on the disk.
  void writeToKeep(std::string_view text, const std::string& dest);

  // A file of this ending is a copy that never completed; the next copy
  // of the same file replaces it.
  static constexpr std::string_view PartialSuffix = ".partial";

  // An unfinished copy that is still there after its removal was tried
  // for as long as a held file is waited for: it harms nothing, as the next
  // copy of its file replaces it, but the player is told of it.
  struct Leftover {
    std::string fullPath;
    std::string systemText;
  };
  // The leftovers since the last call, in order.
  std::vector<Leftover> takeLeftovers();

 private:
  class Replacement;

  FileSystem& files_;
  MessageStep& messages_;
  std::vector<Leftover> leftovers_;
  // Folders where a copy beside a file was refused for good, and a costume
  // was written in place: the next ones there go in place at once, rather
  // than after a second of tries each.
  std::vector<std::string> foldersRefusingNewFiles_;
};

}  // namespace qorvel
