#pragma once
// What a read-only file means to a copy, the same on Windows and on Wine:
// a leftover under the copy's temporary name goes whatever its flag, and a
// read-only destination is never renamed over.

#include <string>

#include "costumes/file_system.h"

namespace qorvel {

// Removes a file that an earlier run left, read-only or not; answers 0
// when nothing is left under the name, else why it could not go (a folder
// of the name, a file another program holds).
SystemError removeLeftover(FileSystem& files, const std::string& path);

// Renames from over to, refused with 5 (access denied) where to is
// read-only: Windows refuses it so, and Wine would rename.
SystemError renameOverUnlessReadOnly(FileSystem& files, const std::string& from, const std::string& to);

}  // namespace qorvel
