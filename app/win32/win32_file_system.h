#pragma once
#include <cstddef>

#include "costumes/file_system.h"

namespace qorvel::win32 {

// The costume manager's file calls on Windows' wide file calls, one or two
// system calls each.
class Win32FileSystem final : public FileSystem {
 public:
  // The size of the calls that reach the system when a copy reads or
  // writes, which sets the copy's speed; why this size is ChunkedFile's to
  // say. One of the copy's three knobs: the copy step's block
  // (CopyStep::BlockSize) sets how often the window gets its messages, the
  // message pump's drain interval (MessagePump::DrainInterval) how often a
  // step looks at the queue.
  static constexpr std::size_t DefaultChunkSize = 64 * 1024;

  explicit Win32FileSystem(std::size_t chunkSize = DefaultChunkSize) : chunkSize_(chunkSize) {}

  Opened openForReading(const std::string& path) override;
  Opened createFile(const std::string& path, Sharing sharing) override;
  Opened openForWriting(const std::string& path, Sharing sharing, Contents contents) override;
  SystemError removeFile(const std::string& path) override;
  SystemError renameOver(const std::string& from, const std::string& to) override;
  Attributes attributesOf(const std::string& path) override;
  void clearReadOnly(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  std::optional<DosDateTime> lastWriteTime(const std::string& path) override;
  SystemError moveFile(const std::string& from, const std::string& to) override;
  std::vector<std::string> filesIn(const std::string& folder) override;
  DosDateTime timeNow() override;
  void createFolder(const std::string& path) override;
  std::string fullPathName(const std::string& path) override;
  std::string systemErrorText(SystemError code) override;

 private:
  std::size_t chunkSize_;
};

}  // namespace qorvel::win32
