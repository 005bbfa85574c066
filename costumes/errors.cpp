#include "costumes/errors.h"

namespace qorvel {
namespace {

// What failed, the path it failed on in quotes, then the system's reason.
std::string quotedMessage(std::string_view what, std::string_view path,
                          std::string_view systemText) {
  std::string message{what};
  message += " \"";
  message += path;
  message += "\". ";
  message += systemText;
  return message;
}

std::string fileMessage(std::string_view verb, std::string_view fullPath,
                        std::string_view systemText) {
  return quotedMessage("Cannot " + std::string{verb} + " file", fullPath, systemText);
}

// One box for every costume of a start, with what the player can do.
std::string notOriginalsMessage(const std::vector<std::string>& fullPaths) {
  std::string message = "These costume files are not the game's originals, so no backup was made of them:\n";
  for (const auto& path : fullPaths) message += "\"" + path + "\"\n";
  message += "Put the originals back from the game's disc or installer, then start Qorvel again.";
  return message;
}

}  // namespace

EFOpenError::EFOpenError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage("open", fullPath, systemText)) {}

EFCreateError::EFCreateError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage("create", fullPath, systemText)) {}

EFDeleteError::EFDeleteError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage("delete", fullPath, systemText)) {}

EReadError::EReadError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage("read", fullPath, systemText)) {}

EWriteError::EWriteError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage("write", fullPath, systemText)) {}

EDamagedBackupCopy::EDamagedBackupCopy(std::string_view fullPath)
    : Error(fileMessage("restore", fullPath, "The backup copy is damaged")) {}

EOriginalNotKept::EOriginalNotKept(std::string_view fullPath)
    : Error(fileMessage("overwrite", fullPath, "Its original is not in the backup")) {}

ENotOriginals::ENotOriginals(const std::vector<std::string>& fullPaths) : Error(notOriginalsMessage(fullPaths)) {}

EGameStartError::EGameStartError(std::string_view gamePath, std::string_view systemText)
    : Error(quotedMessage("Cannot start the game", gamePath, systemText)) {}

EGameFolderLockError::EGameFolderLockError(std::string_view folder, std::string_view systemText)
    : Error(quotedMessage("Cannot lock the game folder", folder, systemText)) {}

EIntOverflow::EIntOverflow() : Error("Integer overflow") {}

EInOutError::EInOutError(std::uint32_t code) : Error(inOutErrorMessage(code)), code_(code) {}

std::string inOutErrorMessage(std::uint32_t code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case EInOutError::DiskFullCode: return "Disk full";
    default: return "I/O error " + std::to_string(code);
  }
}

}  // namespace qorvel
