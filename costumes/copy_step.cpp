#include "costumes/copy_step.h"

#include <limits>
#include <vector>

#include "costumes/errors.h"

namespace qorvel {
namespace {

constexpr SystemError FileNotFoundCode = 2;

// Copies the blocks, or only reads them where there is no dest; answers the
// byte count and raises on a failed pass. Only a read of nothing ends the
// file: a read that a file layer answers short in the middle of a file (a
// network share, a filter) must not end a copy early, which would then take
// a shortened file for a whole one.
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

// A destination on its way to being replaced: claimed, so that no other
// program takes it meanwhile, with the copy being written beside it. The
// copy is removed unless it takes the destination's place.
class Replacement {
 public:
  Replacement(FileSystem& files, MessageStep& messages, const std::string& destPath)
      : files_(files),
        messages_(messages),
        destPath_(destPath),
        partialPath_(destPath + std::string{CopyStep::PartialSuffix}) {
    // A file that the game holds, or that is read-only, is refused here
    // with the error that writing over it gives, before anything is written.
    claim_ = files_.claimToReplace(destPath_);
    if (claim_.error && claim_.error != FileNotFoundCode) {
      throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(claim_.error));
    }
    // What an earlier copy left unfinished under the name goes first; what
    // cannot go is named itself, not the file it stands beside.
    if (const auto error = files_.removeLeftover(partialPath_)) {
      throw EFDeleteError(files_.fullPathName(partialPath_), files_.systemErrorText(error));
    }
    partial_ = files_.createToCopyInto(partialPath_);
    if (partial_.error) {
      throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(partial_.error));
    }
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() {
    if (placed_) return;
    partial_.file.reset();
    files_.removeFile(partialPath_);
  }

  OpenFile& file() { return *partial_.file; }

  void finish(CopyStep::Durability durability) {
    if (const auto error = partial_.file->finishWriting()) {
      throw EWriteError(files_.fullPathName(destPath_), files_.systemErrorText(error));
    }
    if (durability == CopyStep::Durability::OnDisk) {
      if (const auto error = partial_.file->flush()) {
        throw EWriteError(files_.fullPathName(destPath_), files_.systemErrorText(error));
      }
    }
  }

  // Stamped last: a write after it would give the file the time of writing.
  void stamp(DosDateTime time) {
    partial_.file->setLastWriteTime(time);
    time_ = time;
  }

  void takeDestinationsPlace() {
    partial_.file.reset();
    claim_.file.reset();  // a file held open cannot be replaced, even by us
    if (const auto error = files_.replaceFile(partialPath_, destPath_)) {
      // A reader that lets others write but not rename, or a file-system
      // filter or virtualization layer that cannot rename over a file,
      // refuses the rename for good: the copy's bytes, whole and accepted,
      // then go over the destination in place. Cut short there, the
      // destination is to be written again; what it was is never lost: a
      // costume's original is in the checked backup, and a backup copy or a
      // record is checked against the bytes before it is trusted.
      if (!overwriteInPlace()) {
        throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(error));
      }
      files_.removeFile(partialPath_);
    }
    placed_ = true;
  }

 private:
  // False where the destination cannot be opened to be written over.
  bool overwriteInPlace() {
    Opened dest = files_.openToOverwrite(destPath_);
    if (dest.error) return false;
    Opened copy = files_.openToCopyFrom(partialPath_);
    if (copy.error) throw EFOpenError(files_.fullPathName(partialPath_), files_.systemErrorText(copy.error));
    passBlocks(files_, messages_, *copy.file, partialPath_, dest.file.get(), destPath_, nullptr);
    for (const auto step : {&OpenFile::finishWriting, &OpenFile::flush}) {
      if (const auto error = ((*dest.file).*step)()) {
        throw EWriteError(files_.fullPathName(destPath_), files_.systemErrorText(error));
      }
    }
    if (time_) dest.file->setLastWriteTime(*time_);
    return true;
  }

  FileSystem& files_;
  MessageStep& messages_;
  const std::string& destPath_;
  std::string partialPath_;
  Opened claim_;
  Opened partial_;
  std::optional<DosDateTime> time_;
  bool placed_ = false;
};

Opened openSource(FileSystem& files, const std::string& path) {
  Opened source = files.openToCopyFrom(path);
  if (source.error) throw EFOpenError(files.fullPathName(path), files.systemErrorText(source.error));
  return source;
}

}  // namespace

void CopyStep::copy(const std::string& sourcePath, const std::string& destPath) {
  Opened source = openSource(files_, sourcePath);
  const auto time = source.file->lastWriteTime();
  Replacement replacement{files_, messages_, destPath};
  passBlocks(files_, messages_, *source.file, sourcePath, &replacement.file(), destPath, nullptr);
  replacement.finish(Durability::AsWritten);
  if (time) replacement.stamp(*time);
  replacement.takeDestinationsPlace();
}

CopyStep::CheckedCopy CopyStep::copyChecked(const std::string& sourcePath,
                                            const std::string& destPath, Durability durability,
                                            const Verdict& accepts) {
  Opened source = openSource(files_, sourcePath);
  const auto time = source.file->lastWriteTime();
  Replacement replacement{files_, messages_, destPath};
  Sha256 digest;
  CheckedCopy checked;
  checked.source.size = passBlocks(files_, messages_, *source.file, sourcePath, &replacement.file(), destPath, &digest);
  checked.source.digest = digest.finish();
  if (!accepts(checked.source)) return checked;
  replacement.finish(durability);
  if (time) replacement.stamp(*time);
  replacement.takeDestinationsPlace();
  checked.replaced = true;
  return checked;
}

Fingerprint CopyStep::fingerprintOf(const std::string& path) {
  Opened file = openSource(files_, path);
  Sha256 digest;
  Fingerprint fingerprint;
  fingerprint.size = passBlocks(files_, messages_, *file.file, path, nullptr, path, &digest);
  fingerprint.digest = digest.finish();
  return fingerprint;
}

std::optional<std::string> CopyStep::readSmall(const std::string& path, std::size_t largest) {
  Opened file = openSource(files_, path);
  std::string content;
  std::vector<std::byte> buffer(BlockSize);
  for (;;) {
    std::size_t read = 0;
    if (const auto error = file.file->read(buffer, read)) {
      throw EReadError(files_.fullPathName(path), files_.systemErrorText(error));
    }
    content.append(reinterpret_cast<const char*>(buffer.data()), read);
    if (content.size() > largest) return std::nullopt;
    if (read == 0) return content;
  }
}

void CopyStep::writeToKeep(std::string_view text, const std::string& destPath) {
  Replacement replacement{files_, messages_, destPath};
  if (const auto error = replacement.file().write(std::as_bytes(std::span{text.data(), text.size()}))) {
    throw EWriteError(files_.fullPathName(destPath), files_.systemErrorText(error));
  }
  replacement.finish(Durability::OnDisk);
  replacement.takeDestinationsPlace();
}

}  // namespace qorvel
