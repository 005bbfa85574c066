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

}  // namespace qorvel
