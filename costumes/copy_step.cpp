#include "costumes/copy_step.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "costumes/block_pass.h"
#include "costumes/errors.h"
#include "costumes/held_file_retry.h"
#include "costumes/read_only_files.h"

namespace qorvel {
namespace {

constexpr SystemError FileNotFoundCode = 2;

template <class Open>
Opened openedWhileHeld(MessageStep& messages, Open&& open) {
  Opened opened;
  opened.error = retriedWhileHeld(messages, [&] {
    opened = open();
    return opened.error;
  });
  return opened;
}

enum class ReadFor {
  Copy,
  Replacing,  // the file is to be written over: a failure is the one that writing over it gives
};

Opened openSource(FileSystem& files, MessageStep& messages, const std::string& path,
                  ReadFor readFor = ReadFor::Copy) {
  Opened source = openedWhileHeld(messages, [&] { return files.openForReading(path); });
  if (!source.error) return source;
  const std::string fullPath = files.fullPathName(path);
  if (readFor == ReadFor::Replacing) throw EFCreateError(fullPath, files.systemErrorText(source.error));
  throw EFOpenError(fullPath, files.systemErrorText(source.error));
}

Fingerprint fingerprintOfOpen(FileSystem& files, MessageStep& messages, OpenFile& file, const std::string& path) {
  Sha256 digest;
  Fingerprint fingerprint;
  fingerprint.size = passBlocks(files, messages, file, path, nullptr, path, &digest);
  fingerprint.digest = digest.finish();
  return fingerprint;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('\\') + 1); }

}  // namespace

// A destination on its way to being replaced: claimed, so that no other
// program takes it meanwhile, with the copy being written beside it. The
// copy is removed unless it takes the destination's place. Where the
// folder refuses the copy beside it, a destination that may be written in
// place is, from the source itself, once the bytes are accepted.
class CopyStep::Replacement {
 public:
  Replacement(CopyStep& step, const std::string& destPath, Fallback fallback)
      : step_(step),
        files_(step.files_),
        messages_(step.messages_),
        destPath_(destPath),
        partialPath_(destPath + std::string{PartialSuffix}) {
    // A file that the game holds, or that is read-only, is refused here
    // with the error that writing over it gives, before anything is written.
    // Shared with nobody: a game that holds the costume makes this fail,
    // which is how a running game is told.
    claim_ = openedWhileHeld(messages_,
                             [&] { return files_.openForWriting(destPath_, Sharing::Nothing, Contents::Kept); });
    if (claim_.error && claim_.error != FileNotFoundCode) {
      throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(claim_.error));
    }
    const bool mayWriteInPlace = fallback == Fallback::InPlace && claim_.file != nullptr;
    if (mayWriteInPlace && std::ranges::count(step_.foldersRefusingNewFiles_, folderOf(destPath_)) > 0) {
      inPlace_ = true;
      return;
    }
    // What an earlier copy left unfinished under the name goes first; what
    // cannot go is named itself, not the file it stands beside.
    if (const auto error = retriedWhileHeld(messages_, [&] { return removeLeftover(files_, partialPath_); })) {
      throw EFDeleteError(files_.fullPathName(partialPath_), files_.systemErrorText(error));
    }
    partial_ = openedWhileHeld(messages_, [&] { return files_.createFile(partialPath_, Sharing::Nothing); });
    if (!partial_.error) {
      partialToRemove_ = true;
      return;
    }
    if (!mayWriteInPlace) {
      throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(partial_.error));
    }
    step_.foldersRefusingNewFiles_.push_back(folderOf(destPath_));
    inPlace_ = true;
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() {
    partial_.file.reset();
    if (partialToRemove_) removePartial();
  }

  // Where the bytes go as they first pass: the copy beside the destination,
  // or nowhere while the destination waits to be written in place.
  OpenFile* file() { return partial_.file.get(); }

  void finish(Durability durability) {
    if (inPlace_) return;
    if (const auto error = partial_.file->finishWriting()) {
      throw EWriteError(files_.fullPathName(destPath_), files_.systemErrorText(error));
    }
    if (durability == Durability::OnDisk) {
      if (const auto error = partial_.file->flush()) {
        throw EWriteError(files_.fullPathName(destPath_), files_.systemErrorText(error));
      }
    }
  }

  // Stamped last: a write after it would give the file the time of writing.
  void stamp(DosDateTime time) {
    if (partial_.file) partial_.file->setLastWriteTime(time);
    time_ = time;
  }

  // source holds the bytes that passed, for a destination written in place.
  void takeDestinationsPlace(const std::string& source) {
    partial_.file.reset();
    claim_.file.reset();  // a file held open cannot be replaced, even by us
    if (inPlace_) {
      if (const auto error = overwriteInPlace(source)) {
        throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(error));
      }
      return;
    }
    const auto renameError =
        retriedWhileHeld(messages_, [&] { return renameOverUnlessReadOnly(files_, partialPath_, destPath_); });
    if (!renameError) {
      partialToRemove_ = false;
      return;
    }
    // A reader that lets others write but not rename, or a file-system
    // filter or virtualization layer that cannot rename over a file,
    // refuses the rename for good: the copy's bytes, whole and accepted,
    // then go over the destination in place. Cut short there, the
    // destination is to be written again; what it was is never lost: a
    // costume's original is in the checked backup, and a backup copy or a
    // record is checked against the bytes before it is trusted.
    const SystemError overwriteError = overwriteInPlace(partialPath_);
    removePartial();
    if (overwriteError) {
      throw EFCreateError(files_.fullPathName(destPath_), files_.systemErrorText(renameError));
    }
  }

 private:
  // Answers why the destination cannot be opened to be written over, or 0
  // once it holds the bytes. Readers that let others write along (what a
  // rename over the file could not get past) may go on reading.
  SystemError overwriteInPlace(const std::string& bytesFrom) {
    Opened dest = openedWhileHeld(messages_, [&] {
      return files_.openForWriting(destPath_, Sharing::ReadingAndWriting, Contents::Emptied);
    });
    if (dest.error) return dest.error;
    Opened copy = openSource(files_, messages_, bytesFrom);
    passBlocks(files_, messages_, *copy.file, bytesFrom, dest.file.get(), destPath_, nullptr);
    for (const auto step : {&OpenFile::finishWriting, &OpenFile::flush}) {
      if (const auto error = ((*dest.file).*step)()) {
        throw EWriteError(files_.fullPathName(destPath_), files_.systemErrorText(error));
      }
    }
    if (time_) dest.file->setLastWriteTime(*time_);
    return 0;
  }

  // A copy beside the destination that is not to be used goes, or the
  // player is told at the end.
  void removePartial() {
    partialToRemove_ = false;
    if (const auto error = retriedWhileHeld(messages_, [&] { return files_.removeFile(partialPath_); })) {
      step_.leftovers_.push_back({files_.fullPathName(partialPath_), files_.systemErrorText(error)});
    }
  }

  CopyStep& step_;
  FileSystem& files_;
  MessageStep& messages_;
  std::string destPath_;
  std::string partialPath_;
  Opened claim_;
  Opened partial_;
  std::optional<DosDateTime> time_;
  bool inPlace_ = false;
  bool partialToRemove_ = false;
};

void CopyStep::copy(const std::string& sourcePath, const std::string& destPath, Fallback fallback) {
  Opened source = openSource(files_, messages_, sourcePath);
  const auto time = source.file->lastWriteTime();
  Replacement replacement{*this, destPath, fallback};
  passBlocks(files_, messages_, *source.file, sourcePath, replacement.file(), destPath, nullptr);
  replacement.finish(Durability::AsWritten);
  if (time) replacement.stamp(*time);
  source.file.reset();  // read again where the destination is written in place
  replacement.takeDestinationsPlace(sourcePath);
}

CopyStep::CheckedCopy CopyStep::copyChecked(const std::string& sourcePath, const std::string& destPath,
                                            Durability durability, Fallback fallback, const Verdict& accepts) {
  Opened source = openSource(files_, messages_, sourcePath);
  const auto time = source.file->lastWriteTime();
  Replacement replacement{*this, destPath, fallback};
  Sha256 digest;
  CheckedCopy checked;
  checked.source.size =
      passBlocks(files_, messages_, *source.file, sourcePath, replacement.file(), destPath, &digest);
  checked.source.digest = digest.finish();
  if (!accepts(checked.source)) return checked;
  replacement.finish(durability);
  if (time) replacement.stamp(*time);
  source.file.reset();  // read again where the destination is written in place
  replacement.takeDestinationsPlace(sourcePath);
  checked.replaced = true;
  return checked;
}

Fingerprint CopyStep::fingerprintOf(const std::string& path) {
  Opened file = openSource(files_, messages_, path);
  return fingerprintOfOpen(files_, messages_, *file.file, path);
}

Fingerprint CopyStep::fingerprintOfReplaced(const std::string& path) {
  Opened file = openSource(files_, messages_, path, ReadFor::Replacing);
  return fingerprintOfOpen(files_, messages_, *file.file, path);
}

std::optional<std::string> CopyStep::readSmall(const std::string& path, std::size_t largest) {
  Opened file = openSource(files_, messages_, path);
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
  Replacement replacement{*this, destPath, Fallback::None};
  if (const auto error = replacement.file()->write(std::as_bytes(std::span{text.data(), text.size()}))) {
    throw EWriteError(files_.fullPathName(destPath), files_.systemErrorText(error));
  }
  replacement.finish(Durability::OnDisk);
  replacement.takeDestinationsPlace({});  // a text has no source file: it never goes in place
}

std::vector<CopyStep::Leftover> CopyStep::takeLeftovers() { return std::exchange(leftovers_, {}); }

}  // namespace qorvel
