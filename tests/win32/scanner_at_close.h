#pragma once
// An on-access scanner as real ones are built: a file-system filter that
// opens each new copy the moment its writer closes it, before the writer's
// next step, and holds it a moment for reading, letting others read and
// write along but not remove or rename it. The stand-in scanner program,
// woken by change notifications, comes too late for a copy that lives only
// until its rename; this one hooks the close of each copy that Qorvel makes
// through it. It holds from the test's own process: Windows' sharing treats
// that as any other.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "costumes/file_system.h"
#include "tests/win32/joined_thread.h"

namespace qorvel::testing {

class ScannerAtClose final : public FileSystem {
 public:
  explicit ScannerAtClose(FileSystem& files) : files_(files) {}
  ScannerAtClose(const ScannerAtClose&) = delete;
  ScannerAtClose& operator=(const ScannerAtClose&) = delete;

  // How many closed files it has begun to hold.
  int holds() const { return holds_; }

  // Each copy made (a file under the copy's temporary name) is held as it
  // is closed; all else is the system's.
  Opened createFile(const std::string& path, Sharing sharing) override;

  Opened openForReading(const std::string& path) override { return files_.openForReading(path); }
  Opened openForWriting(const std::string& path, Sharing sharing, Contents contents) override {
    return files_.openForWriting(path, sharing, contents);
  }
  SystemError removeFile(const std::string& path) override { return files_.removeFile(path); }
  SystemError renameOver(const std::string& from, const std::string& to) override {
    return files_.renameOver(from, to);
  }
  Attributes attributesOf(const std::string& path) override { return files_.attributesOf(path); }
  void clearReadOnly(const std::string& path) override { files_.clearReadOnly(path); }
  bool fileExists(const std::string& path) override { return files_.fileExists(path); }
  std::optional<std::uint64_t> fileSize(const std::string& path) override { return files_.fileSize(path); }
  std::optional<DosDateTime> lastWriteTime(const std::string& path) override { return files_.lastWriteTime(path); }
  SystemError moveFile(const std::string& from, const std::string& to) override { return files_.moveFile(from, to); }
  std::vector<std::string> filesIn(const std::string& folder) override { return files_.filesIn(folder); }
  DosDateTime timeNow() override { return files_.timeNow(); }
  void createFolder(const std::string& path) override { files_.createFolder(path); }
  std::string fullPathName(const std::string& path) override { return files_.fullPathName(path); }
  std::string systemErrorText(SystemError code) override { return files_.systemErrorText(code); }

 private:
  friend class HeldWhenClosed;
  // Opens the file as it is closed and lets it go a moment later.
  void holdClosed(const std::string& path);

  FileSystem& files_;
  int holds_ = 0;
  // Each lets its file go; all are waited for as the scanner goes.
  std::vector<JoinedThread> releases_;
};

}  // namespace qorvel::testing
