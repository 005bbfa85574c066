#include "costumes/copy_step.h"

#include <limits>
#include <vector>

#include "costumes/errors.h"

namespace qorvel {
namespace {

std::string systemText(FileSystem& files, SystemError code) {
  return trimSystemText(files.systemErrorText(code));
}

// Windows' own code for "There is not enough space on the disk", for a write
// that stored fewer bytes than asked without saying why.
constexpr SystemError ShortWriteCode = 112;
constexpr SystemError FileNotFoundCode = 2;

// Copies the blocks and answers the byte count; raises on a failed pass.
void copyBlocks(FileSystem& files, MessageStep& messages, OpenFile& source,
                const std::string& sourcePath, OpenFile& dest, const std::string& destPath,
                std::vector<std::byte>& buffer) {
  std::int32_t copied = 0;
  auto when = MessageStep::When::Always;
  for (;;) {
    messages.handleWaitingMessages(when);
    when = MessageStep::When::Due;

    std::size_t read = 0;
    if (const auto error = source.read(buffer, read)) {
      throw EReadError(files.fullPathName(sourcePath), systemText(files, error));
    }
    if (read > 0) {
      std::size_t written = 0;
      const auto error = dest.write(std::span{buffer}.first(read), written);
      if (error || written != read) {
        throw EWriteError(files.fullPathName(destPath),
                          systemText(files, error ? error : ShortWriteCode));
      }
    }
    // The count is a signed 32-bit number: past its top the copy fails.
    if (static_cast<std::int64_t>(read) > std::numeric_limits<std::int32_t>::max() - copied) {
      throw EIntOverflow();
    }
    copied += static_cast<std::int32_t>(read);
    if (read < buffer.size()) return;
  }
}

}  // namespace

void CopyStep::copy(const std::string& source, const std::string& dest) {
  replace(source, dest, Durability::AsWritten);
}

void CopyStep::copyToKeep(const std::string& source, const std::string& dest) {
  replace(source, dest, Durability::OnDisk);
}

void CopyStep::replace(const std::string& sourcePath, const std::string& destPath,
                       Durability durability) {
  const std::string partialPath = destPath + std::string{PartialSuffix};
  std::vector<std::byte> buffer(BlockSize);

  Opened source = files_.openToCopyFrom(sourcePath);
  if (source.error) {
    throw EFOpenError(files_.fullPathName(sourcePath), systemText(files_, source.error));
  }
  const auto time = source.file->lastWriteTime();

  // A file that the game holds, or that is read-only, is refused here with
  // the error that writing over it gives, before anything is written; and
  // no other program can take it until the finished copy replaces it.
  Opened claim = files_.claimToReplace(destPath);
  if (claim.error && claim.error != FileNotFoundCode) {
    throw EFCreateError(files_.fullPathName(destPath), systemText(files_, claim.error));
  }

  Opened partial = files_.createToCopyInto(partialPath);
  if (partial.error) {
    throw EFCreateError(files_.fullPathName(destPath), systemText(files_, partial.error));
  }
  try {
    copyBlocks(files_, messages_, *source.file, sourcePath, *partial.file, destPath, buffer);
    if (const auto error = partial.file->finishWriting()) {
      throw EWriteError(files_.fullPathName(destPath), systemText(files_, error));
    }
    if (durability == Durability::OnDisk) {
      if (const auto error = partial.file->flush()) {
        throw EWriteError(files_.fullPathName(destPath), systemText(files_, error));
      }
    }
  } catch (...) {
    partial.file.reset();
    files_.removeFile(partialPath);
    throw;
  }
  // Stamped last: a write after it would give the file the time of writing.
  if (keepsSourceTime && time) partial.file->setLastWriteTime(*time);
  partial.file.reset();
  claim.file.reset();  // a file held open cannot be replaced, even by us

  if (const auto error = files_.replaceFile(partialPath, destPath)) {
    files_.removeFile(partialPath);
    throw EFCreateError(files_.fullPathName(destPath), systemText(files_, error));
  }
}

}  // namespace qorvel
