#pragma once
#include <cstddef>
#include <vector>

#include "app/win32/unique_handle.h"
#include "costumes/file_system.h"

namespace qorvel::win32 {

// An open file that the system sees in large calls. Under Wine each
// ReadFile and WriteFile costs a few microseconds whatever its size, which
// a copy in 1 KiB blocks would pay per block; so reads are served from a
// chunk read ahead, and writes gather in a chunk that is stored when full
// and when the writing is finished. A file is either read or written
// through it, never both: its position runs ahead of what was asked.
//
// The chunk's size (Win32FileSystem::DefaultChunkSize, 64 KiB) was chosen
// by measurement, which bench/copy_bench repeats: 16 and 32 KiB pay for
// more calls, and from 128 KiB on the source's and the copy's chunks no
// longer stay in the processor's cache together, so each byte travels
// through memory three times (at 1 MiB a run took 2.4x as long as
// CopyFileW). This is the one place that reasons about it.
class ChunkedFile final : public OpenFile {
 public:
  ChunkedFile(UniqueHandle handle, std::size_t chunkSize);

  SystemError read(std::span<std::byte> buffer, std::size_t& count) override;
  SystemError write(std::span<const std::byte> data) override;
  SystemError finishWriting() override;
  SystemError writeOnce(std::span<const std::byte> data, std::size_t& stored) override;
  SystemError close() override;
  std::optional<DosDateTime> lastWriteTime() override;
  void setLastWriteTime(DosDateTime time) override;
  SystemError flush() override;

 private:
  SystemError readChunk();
  SystemError storeChunk();

  UniqueHandle handle_;
  std::size_t chunkSize_;
  std::vector<std::byte> chunk_;  // taken at the first read or write
  std::size_t used_ = 0;          // bytes of the chunk read ahead or waiting to be stored
  std::size_t served_ = 0;        // bytes read ahead that reads have taken
  SystemError writeFailure_ = 0;  // the first; every later write and the finish answer it
};

}  // namespace qorvel::win32
