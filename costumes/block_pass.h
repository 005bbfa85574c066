#pragma once
// The loop that every byte of a copy or a digest goes through.

#include <cstdint>
#include <string>

#include "costumes/file_system.h"
#include "costumes/message_step.h"
#include "costumes/sha256.h"

namespace qorvel {

// Copies the blocks, or only reads them where there is no dest; answers the
// byte count and raises on a failed pass. Only a read of nothing ends the
// file: a read that a file layer answers short in the middle of a file (a
// network share, a filter) must not end a copy early, which would then take
// a shortened file for a whole one.
std::uint64_t passBlocks(FileSystem& files, MessageStep& messages, OpenFile& source, const std::string& sourcePath,
                         OpenFile* dest, const std::string& destPath, Sha256* digest);

}  // namespace qorvel
