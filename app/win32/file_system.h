/*
 * Implements the FileSystem interface in a class that adds no fields, so calls share nothing
 * through it. Failures come back as a SystemError, which systemErrorText puts into words, or
 * within Opened; removeFile and createFolder return no error at all.
 */
#pragma once
#include "costumes/file_system.h"

namespace qorvel::win32 {

// The costume manager's file operations on Windows' wide file calls.
class Win32FileSystem final : public FileSystem {
 public:
  Opened openToCopyFrom(const std::string& path) override;
  Opened createToCopyInto(const std::string& path) override;
  Opened claimToReplace(const std::string& path) override;
  void removeFile(const std::string& path) override;
  SystemError replaceFile(const std::string& from, const std::string& to) override;
  bool fileExists(const std::string& path) override;
  void createFolder(const std::string& path) override;
  SystemError writeMarker(const std::string& path) override;
  std::string fullPathName(const std::string& path) override;
  std::string systemErrorText(SystemError code) override;
};

}  // namespace qorvel::win32
