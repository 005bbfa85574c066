#include "app/win32/chunked_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "app/win32/dos_date_time.h"

namespace qorvel::win32 {

ChunkedFile::ChunkedFile(UniqueHandle handle, std::size_t chunkSize)
    : handle_(std::move(handle)),
      chunkSize_(chunkSize) {}

SystemError ChunkedFile::read(std::span<std::byte> buffer, std::size_t& count) {
  count = 0;
  while (count < buffer.size()) {
    if (served_ == used_) {
      if (const auto error = readChunk()) return error;
      if (used_ == 0) break;  // the end of the file
    }
    const std::size_t part = std::min(buffer.size() - count, used_ - served_);
    std::memcpy(buffer.data() + count, chunk_.data() + served_, part);
    served_ += part;
    count += part;
  }
  return 0;
}

SystemError ChunkedFile::write(std::span<const std::byte> data) {
  if (writeFailure_) return writeFailure_;
  if (chunk_.empty()) chunk_.resize(chunkSize_);
  for (std::size_t taken = 0; taken < data.size();) {
    const std::size_t part = std::min(data.size() - taken, chunkSize_ - used_);
    std::memcpy(chunk_.data() + used_, data.data() + taken, part);
    used_ += part;
    taken += part;
    if (used_ == chunkSize_) {
      if (const auto error = storeChunk()) return error;
    }
  }
  return 0;
}

SystemError ChunkedFile::finishWriting() {
  if (writeFailure_ == 0 && used_ > 0) storeChunk();
  return writeFailure_;
}

SystemError ChunkedFile::writeOnce(std::span<const std::byte> data, std::size_t& stored) {
  DWORD put = 0;
  const BOOL ok = WriteFile(handle_.get(), data.data(), static_cast<DWORD>(data.size()), &put, nullptr);
  stored = put;
  return ok ? 0 : GetLastError();
}

SystemError ChunkedFile::close() { return handle_.close(); }

SystemError ChunkedFile::readChunk() {
  if (chunk_.empty()) chunk_.resize(chunkSize_);
  DWORD got = 0;
  const BOOL ok = ReadFile(handle_.get(), chunk_.data(), static_cast<DWORD>(chunkSize_), &got, nullptr);
  used_ = ok ? got : 0;
  served_ = 0;
  return ok ? 0 : GetLastError();
}

SystemError ChunkedFile::storeChunk() {
  DWORD put = 0;
  if (!WriteFile(handle_.get(), chunk_.data(), static_cast<DWORD>(used_), &put, nullptr)) {
    writeFailure_ = GetLastError();
  } else if (put != used_) {
    // Stored in part without a reason given: the disk is full.
    writeFailure_ = ERROR_DISK_FULL;
  }
  used_ = 0;
  return writeFailure_;
}

std::optional<DosDateTime> ChunkedFile::lastWriteTime() {
  FILETIME written{};
  if (!GetFileTime(handle_.get(), nullptr, nullptr, &written)) return std::nullopt;
  return dosDateTimeOf(written);
}

void ChunkedFile::setLastWriteTime(DosDateTime dos) {
  FILETIME local{}, written{};
  if (DosDateTimeToFileTime(dos.date, dos.time, &local) && LocalFileTimeToFileTime(&local, &written)) {
    SetFileTime(handle_.get(), nullptr, nullptr, &written);
  }
}

SystemError ChunkedFile::flush() { return FlushFileBuffers(handle_.get()) ? 0 : GetLastError(); }

}  // namespace qorvel::win32
