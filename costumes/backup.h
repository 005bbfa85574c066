#pragma once
#include <string>

#include "costumes/catalogue.h"
#include "costumes/copy_step.h"
#include "costumes/file_system.h"

namespace qorvel {

// Keeps the hero's original costume files in the hero's backup folder. The
// marker file says that the first backup was made; at every start, each
// original whose backup copy is missing is copied, and a backup copy that
// exists is never touched again. Each copy appears under its name only
// once it is whole and on disk.
void backUpHero(FileSystem& files, CopyStep& copyStep, const std::string& actorsPath,
                const HeroFiles& hero);

// The rule that keeps every original: a backup copy that exists is never
// written again, and one that is missing is made from the costume in place,
// which is then still the original, since no model is ever copied over a
// costume whose original the backup lacks. Nothing is done where the game
// folder lacks the costume: there is nothing to keep.
void keepOriginal(FileSystem& files, CopyStep& copyStep, const std::string& costume,
                  const std::string& backupCopy);

}  // namespace qorvel
