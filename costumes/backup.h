#pragma once
#include <string>

#include "costumes/catalogue.h"
#include "costumes/copy_step.h"
#include "costumes/file_system.h"

namespace qorvel {

// Backs up the hero's original costume files once: a hero whose backup
// folder holds the marker file is left alone. The marker is written before
// the copies, so a backup that stops midway still counts as made; the swap
// makes up for that by keeping each original before it overwrites it. Each
// copy appears under its name only once it is whole.
void backUpHero(FileSystem& files, CopyStep& copyfile, const std::string& actorsPath,
                const HeroFiles& hero);

}  // namespace qorvel
