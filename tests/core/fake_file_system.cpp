#include "tests/core/fake_file_system.h"

#include <algorithm>
#include <cstring>

#include "costumes/errors.h"

namespace qorvel::testing {

class FakeOpenFile final : public OpenFile {
 public:
  FakeOpenFile(FakeFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {
    files_.open_.insert(path_);
    ++files_.openNow;
  }
  ~FakeOpenFile() override { letGo(); }

  SystemError read(std::span<std::byte> buffer, std::size_t& count) override {
    FakeFile& file = files_.files.at(path_);
    const auto failAt = files_.failReadAt.find(path_);
    std::size_t asked = buffer.size();
    if (const auto cap = files_.shortReads.find(path_); cap != files_.shortReads.end()) {
      asked = std::min(asked, cap->second);
    }
    const std::uint64_t end = std::min<std::uint64_t>(position_ + asked, file.size());
    if (failAt != files_.failReadAt.end() && end > failAt->second) {
      count = 0;
      return CrcError;
    }
    count = static_cast<std::size_t>(end - position_);
    const auto zeros = static_cast<std::size_t>(
        std::min(end, std::max(position_, file.zeros)) - position_);
    std::fill_n(buffer.begin(), zeros, std::byte{0});
    if (count > zeros) {
      std::memcpy(buffer.data() + zeros, file.content.data() + (position_ + zeros - file.zeros),
                  count - zeros);
    }
    position_ = end;
    return 0;
  }

  // A write cut short stores what fits, as a full disk does.
  SystemError write(std::span<const std::byte> data) override {
    std::size_t stored = 0;
    if (const auto error = writeOnce(data, stored)) return error;
    return stored < data.size() ? DiskFull : 0;
  }

  // As the system does: a write cut short tells how much it took, not why.
  SystemError writeOnce(std::span<const std::byte> data, std::size_t& stored) override {
    stored = 0;
    if (const auto failure = files_.writeFailure.find(path_); failure != files_.writeFailure.end()) {
      return failure->second;
    }
    FakeFile& file = files_.files.at(path_);
    std::size_t count = data.size();
    const auto stopAt = files_.shortWriteAt.find(path_);
    if (stopAt != files_.shortWriteAt.end() && position_ + count > stopAt->second) {
      count = static_cast<std::size_t>(stopAt->second - position_);
    }
    if (file.discardWrites) {
      file.zeros += count;
    } else {
      file.content.append(reinterpret_cast<const char*>(data.data()), count);
    }
    file.time = TimeOfWriting;
    position_ += count;
    stored = count;
    return 0;
  }

  SystemError close() override {
    letGo();
    const auto failure = files_.closeFailure.find(path_);
    return failure != files_.closeFailure.end() ? failure->second : 0;
  }

  // Every write is stored at once; only a failure can be held back.
  SystemError finishWriting() override {
    return files_.failFinishWriting.contains(path_) ? DiskFull : 0;
  }

  std::optional<DosDateTime> lastWriteTime() override {
    const FakeFile& file = files_.files.at(path_);
    if (!file.hasTime) return std::nullopt;
    return file.time;
  }

  void setLastWriteTime(DosDateTime time) override { files_.files.at(path_).time = time; }

  SystemError flush() override {
    files_.calls.push_back("flush " + path_);
    return files_.failFlush.contains(path_) ? DiskFull : 0;
  }

 private:
  void letGo() {
    if (!open_) return;
    open_ = false;
    files_.open_.erase(path_);
    --files_.openNow;
  }

  FakeFileSystem& files_;
  std::string path_;
  std::uint64_t position_ = 0;
  bool open_ = true;
};

namespace {

std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('\\')); }

// The call's word in the log, with what others may do along.
std::string word(const char* kind, Sharing sharing) {
  return std::string{kind} + (sharing == Sharing::ReadingAndWriting ? "-shared " : " ");
}

}  // namespace

FakeFileSystem::FakeFileSystem() = default;

SystemError FakeFileSystem::heldForThisTry(const std::string& path) {
  const auto held = heldForTries.find(path);
  if (held == heldForTries.end() || held->second == 0) return 0;
  --held->second;
  return SharingViolation;
}

Opened FakeFileSystem::openForReading(const std::string& path) {
  calls.push_back("open " + path);
  if (!files.contains(path)) return {nullptr, folders.contains(parentOf(path)) ? FileNotFound : PathNotFound};
  if (const auto error = heldForThisTry(path)) return {nullptr, error};
  if (open_.contains(path) || heldElsewhere.contains(path)) return {nullptr, SharingViolation};
  return {std::make_unique<FakeOpenFile>(*this, path), 0};
}

SystemError FakeFileSystem::refuseCreate(const std::string& path) const {
  if (!folders.contains(parentOf(path))) return PathNotFound;
  if (folders.contains(path) || readOnly.contains(path)) return AccessDenied;
  if (open_.contains(path) || heldElsewhere.contains(path)) return SharingViolation;
  return 0;
}

Opened FakeFileSystem::createFile(const std::string& path, Sharing sharing) {
  calls.push_back(word("create", sharing) + path);
  if (const auto failure = createFailure.find(path); failure != createFailure.end()) {
    return {nullptr, failure->second};
  }
  if (const auto error = refuseCreate(path)) return {nullptr, error};
  if (!files.contains(path) && refuseNewFilesIn.contains(parentOf(path))) return {nullptr, AccessDenied};
  if (const auto error = heldForThisTry(path)) return {nullptr, error};
  FakeFile& file = files[path];
  file = FakeFile{};
  file.discardWrites = discardWritesTo.contains(path);
  return {std::make_unique<FakeOpenFile>(*this, path), 0};
}

Opened FakeFileSystem::openForWriting(const std::string& path, Sharing sharing, Contents contents) {
  calls.push_back(word(contents == Contents::Kept ? "claim" : "overwrite", sharing) + path);
  if (!files.contains(path) && !folders.contains(path)) {
    return {nullptr, folders.contains(parentOf(path)) ? FileNotFound : PathNotFound};
  }
  if (const auto error = refuseCreate(path)) return {nullptr, error};
  if (const auto error = heldForThisTry(path)) return {nullptr, error};
  if (contents == Contents::Emptied) {
    FakeFile& file = files[path];
    file.content.clear();
    file.zeros = 0;
  }
  return {std::make_unique<FakeOpenFile>(*this, path), 0};
}

SystemError FakeFileSystem::removeFile(const std::string& path) {
  calls.push_back("remove " + path);
  if (folders.contains(path) || readOnly.contains(path)) return AccessDenied;
  if (!files.contains(path)) return folders.contains(parentOf(path)) ? FileNotFound : PathNotFound;
  if (open_.contains(path) || heldElsewhere.contains(path)) return SharingViolation;
  if (refuseNewFilesIn.contains(parentOf(path))) return AccessDenied;
  if (const auto error = heldForThisTry(path)) return error;
  files.erase(path);
  return 0;
}

SystemError FakeFileSystem::renameOver(const std::string& from, const std::string& to) {
  calls.push_back("replace " + to);
  if (folders.contains(to) || refuseRenameOver.contains(to)) return AccessDenied;
  if (open_.contains(to) || heldElsewhere.contains(to)) return SharingViolation;
  if (refuseNewFilesIn.contains(parentOf(to))) return AccessDenied;
  if (const auto error = heldForThisTry(from)) return error;
  files[to] = files.at(from);
  files.erase(from);
  readOnly.erase(to);
  return 0;
}

Attributes FakeFileSystem::attributesOf(const std::string& path) {
  if (folders.contains(path)) return Attributes::Folder;
  if (!files.contains(path)) return Attributes::None;
  return readOnly.contains(path) ? Attributes::ReadOnly : Attributes::Normal;
}

void FakeFileSystem::clearReadOnly(const std::string& path) {
  calls.push_back("writable " + path);
  readOnly.erase(path);
}

bool FakeFileSystem::fileExists(const std::string& path) {
  calls.push_back("exists " + path);
  return files.contains(path);
}

std::optional<std::uint64_t> FakeFileSystem::fileSize(const std::string& path) {
  calls.push_back("size " + path);
  const auto file = files.find(path);
  if (file == files.end()) return std::nullopt;
  return file->second.size();
}

std::optional<DosDateTime> FakeFileSystem::lastWriteTime(const std::string& path) {
  calls.push_back("time " + path);
  const auto file = files.find(path);
  if (file == files.end() || !file->second.hasTime) return std::nullopt;
  return file->second.time;
}

SystemError FakeFileSystem::moveFile(const std::string& from, const std::string& to) {
  calls.push_back("move " + from);
  if (!files.contains(from)) return folders.contains(parentOf(from)) ? FileNotFound : PathNotFound;
  if (!folders.contains(parentOf(to))) return PathNotFound;
  if (files.contains(to) || folders.contains(to)) return AlreadyExists;
  if (refuseNewFilesIn.contains(parentOf(from)) || refuseNewFilesIn.contains(parentOf(to))) return AccessDenied;
  if (open_.contains(from) || heldElsewhere.contains(from)) return SharingViolation;
  if (const auto error = heldForThisTry(from)) return error;
  files[to] = files.at(from);
  files.erase(from);
  return 0;
}

std::vector<std::string> FakeFileSystem::filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [path, file] : files) {
    if (path.starts_with(folder) && path.find('\\', folder.size()) == std::string::npos) {
      names.push_back(path.substr(folder.size()));
    }
  }
  return names;
}

void FakeFileSystem::createFolder(const std::string& path) {
  calls.push_back("folder " + path);
  if (folders.contains(parentOf(path)) && !files.contains(path)) folders.insert(path);
}

std::string FakeFileSystem::fullPathName(const std::string& path) { return "full:" + path; }

std::string FakeFileSystem::systemErrorText(SystemError code) {
  return "System text " + std::to_string(code);
}

std::vector<std::string> FakeFileSystem::callsOf(const std::string& kind) const {
  std::vector<std::string> found;
  for (const auto& call : calls) {
    if (call.starts_with(kind + " ")) found.push_back(call.substr(kind.size() + 1));
  }
  return found;
}

}  // namespace qorvel::testing
