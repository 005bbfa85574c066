#include "costumes/errors.h"

#include "costumes/player_texts.h"

namespace qorvel {
namespace {

std::string fileMessage(std::string_view text, std::string_view fullPath,
                        std::string_view systemText = {}) {
  return texts::filled(text, {{texts::Path, fullPath}, {texts::SystemText, systemText}});
}

std::string inOutErrorMessage(std::uint32_t code) {
  for (const auto& known : texts::InOutErrors) {
    if (known.code == code) return std::string{known.text};
  }
  return texts::filled(texts::OtherInOutError, {{texts::Number, std::to_string(code)}});
}

}  // namespace

EFOpenError::EFOpenError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage(texts::CannotOpenFile, fullPath, systemText)) {}

EFCreateError::EFCreateError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage(texts::CannotCreateFile, fullPath, systemText)) {}

EFDeleteError::EFDeleteError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage(texts::CannotDeleteFile, fullPath, systemText)) {}

EReadError::EReadError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage(texts::CannotReadFile, fullPath, systemText)) {}

EWriteError::EWriteError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage(texts::CannotWriteFile, fullPath, systemText)) {}

EMoveAsideError::EMoveAsideError(std::string_view fullPath, std::string_view systemText)
    : Error(fileMessage(texts::CannotMoveAside, fullPath, systemText)) {}

EReport::EReport(const std::vector<std::string>& paragraphs, Failed failed, WorkDone done)
    : Error(texts::reportMessage(paragraphs)), failed_(failed), done_(done) {}

EGameStartError::EGameStartError(std::string_view gamePath, std::uint32_t code, std::string_view systemText)
    : Error(fileMessage(code == texts::ElevationRequiredCode ? texts::GameRunsAsAdministrator : texts::CannotStartTheGame,
                        gamePath, systemText)) {}

EGameFolderLockError::EGameFolderLockError(std::string_view folder, std::string_view systemText)
    : Error(fileMessage(texts::CannotLockTheGameFolder, folder, systemText)) {}

EIntOverflow::EIntOverflow() : Error(std::string{texts::IntegerOverflow}) {}

// No text of the table ends a sentence of its own: each gains its full stop.
EInOutError::EInOutError(std::uint32_t code, std::string_view whatRefused)
    : Error(inOutErrorMessage(code).append(".\n").append(whatRefused)), code_(code) {}

}  // namespace qorvel
