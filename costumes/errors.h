#pragma once
// The failures that the costume manager raises. Each carries its final
// message (UTF-8); the application's error box shows it as it stands.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qorvel {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The copy step's failures name the file as the system expands its path,
// then the system's own text for the error code.
class EFOpenError : public Error {
 public:
  EFOpenError(std::string_view fullPath, std::string_view systemText);
};

class EFCreateError : public Error {
 public:
  EFCreateError(std::string_view fullPath, std::string_view systemText);
};

// An unfinished copy left by an earlier run that cannot be removed.
class EFDeleteError : public Error {
 public:
  EFDeleteError(std::string_view fullPath, std::string_view systemText);
};

// A read or a write that fails midway through a copy.
class EReadError : public Error {
 public:
  EReadError(std::string_view fullPath, std::string_view systemText);
};

class EWriteError : public Error {
 public:
  EWriteError(std::string_view fullPath, std::string_view systemText);
};

// A file whose bytes exist nowhere else that could not be moved aside:
// nothing was written over it.
class EMoveAsideError : public Error {
 public:
  EMoveAsideError(std::string_view fullPath, std::string_view systemText);
};

// What a start or a run tells the player once it has done what it could:
// costumes not kept or not restored, a record made again or not saved, and
// the failure that stopped it first, if one did. One box shows them all:
// an error box where anything failed, else one for information.
class EReport : public Error {
 public:
  enum class Failed { No, Yes };
  // Whether the work went to its end: no failure stopped it and no costume
  // was left as it is.
  enum class WorkDone { No, Yes };
  EReport(const std::vector<std::string>& paragraphs, Failed failed, WorkDone done);
  bool failed() const { return failed_ == Failed::Yes; }
  bool workDone() const { return done_ == WorkDone::Yes; }

 private:
  Failed failed_;
  WorkDone done_;
};

// The game beside the tool could not be started.
class EGameStartError : public Error {
 public:
  // A game set to run as an administrator (ERROR_ELEVATION_REQUIRED) is
  // told what to change; any other failure, the system's reason.
  EGameStartError(std::string_view gamePath, std::uint32_t code, std::string_view systemText);
};

// No lock could be made to keep a second Qorvel out of the game folder.
class EGameFolderLockError : public Error {
 public:
  EGameFolderLockError(std::string_view folder, std::string_view systemText);
};

// A copy whose signed 32-bit byte count would pass 2,147,483,647.
class EIntOverflow : public Error {
 public:
  EIntOverflow();
};

// Writing a marker file failed; code is the platform's error number, or
// texts::ShortWriteCode for a write that stored fewer bytes than asked.
// The message's second line names what refused (texts::MarkerFailureLines).
class EInOutError : public Error {
 public:
  EInOutError(std::uint32_t code, std::string_view whatRefused);
  std::uint32_t code() const { return code_; }

 private:
  std::uint32_t code_;
};

}  // namespace qorvel
