#include "costumes/block_pass.h"

#include <limits>
#include <vector>

#include "costumes/copy_step.h"
#include "costumes/errors.h"

namespace qorvel {

std::uint64_t passBlocks(FileSystem& files, MessageStep& messages, OpenFile& source, const std::string& sourcePath,
                         OpenFile* dest, const std::string& destPath, Sha256* digest) {
  std::vector<std::byte> buffer(CopyStep::BlockSize);
  std::int32_t copied = 0;
  auto when = MessageStep::When::Always;
  for (bool lastWasWhole = true;;) {
    // A read after a short one almost always only finds the end: it is
    // worth no step of its own.
    if (lastWasWhole) messages.handleWaitingMessages(when);
    when = MessageStep::When::Due;

    std::size_t read = 0;
    if (const auto error = source.read(buffer, read)) {
      throw EReadError(files.fullPathName(sourcePath), files.systemErrorText(error));
    }
    const auto block = std::span{buffer}.first(read);
    if (dest != nullptr && read > 0) {
      if (const auto error = dest->write(block)) {
        throw EWriteError(files.fullPathName(destPath), files.systemErrorText(error));
      }
    }
    if (digest != nullptr) digest->update(block);
    // The count is a signed 32-bit number: past its top the copy fails.
    if (static_cast<std::int64_t>(read) > std::numeric_limits<std::int32_t>::max() - copied) {
      throw EIntOverflow();
    }
    copied += static_cast<std::int32_t>(read);
    if (read == 0) return static_cast<std::uint64_t>(copied);
    lastWasWhole = read == buffer.size();
  }
}

}  // namespace qorvel
