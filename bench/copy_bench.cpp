// Times a run's 14 copies through the copy step, its message step wired to
// a real window's queue, against CopyFileW on the same files, and prints
// the medians and their ratio for a few file sizes; then the same ratio for
// the sizes of the calls that the file layer could make, which is how its
// chunk size was chosen. Rounds of the two alternate, so that other work
// on the machine weighs on both alike.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/win32/win32_file_system.h"
#include "app/win32/message_pump.h"
#include "app/win32/utf.h"
#include "bench/bench_clock.h"
#include "bench/scratch.h"
#include "costumes/copy_step.h"

namespace {

using qorvel::bench::median;
using qorvel::bench::now;

constexpr int CopiesPerRun = 14;
constexpr int Rounds = 5;

void writeSource(const std::wstring& path, std::size_t size) {
  std::vector<char> content(size);
  for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 31 + 7);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

std::wstring copyName(const std::wstring& folder, int i) {
  return folder + L"copy" + std::to_wstring(i) + L".dcx";
}

double timeCopyStep(qorvel::CopyStep& copyStep, const std::wstring& source, const std::wstring& folder) {
  const double start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    copyStep.copy(qorvel::win32::toUtf8(source), qorvel::win32::toUtf8(copyName(folder, i)),
                  qorvel::CopyStep::Fallback::InPlace);
  }
  return now() - start;
}

double timeCopyFileW(const std::wstring& source, const std::wstring& folder) {
  const double start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    CopyFileW(source.c_str(), copyName(folder, i).c_str(), FALSE);
  }
  return now() - start;
}

// What the message step costs shows against a copy step without one.
class NoMessageStep final : public qorvel::MessageStep {
 public:
  void handleWaitingMessages(When) override {}
  void pause(std::uint32_t milliseconds) override { Sleep(milliseconds); }
};

struct Figures {
  double copyStep, copyFileW, withoutMessages;
};

Figures sideBySide(qorvel::FileSystem& files, qorvel::MessageStep& messages, const std::wstring& source,
                   const std::wstring& folder) {
  qorvel::CopyStep copyStep{files, messages};
  NoMessageStep none;
  qorvel::CopyStep quietCopy{files, none};
  timeCopyStep(copyStep, source, folder);  // warms the cache
  std::vector<double> step, system, quiet;
  for (int round = 0; round < Rounds; ++round) {
    step.push_back(timeCopyStep(copyStep, source, folder));
    system.push_back(timeCopyFileW(source, folder));
    quiet.push_back(timeCopyStep(quietCopy, source, folder));
  }
  return {median(step), median(system), median(quiet)};
}

// A restore and a keep digest the bytes as they pass; the keep also puts
// each copy on the disk, so its yardstick flushes each CopyFileW copy too.
double timeCheckedCopies(qorvel::CopyStep& copyStep, qorvel::CopyStep::Durability durability,
                         const std::wstring& source, const std::wstring& folder) {
  const double start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    copyStep.copyChecked(qorvel::win32::toUtf8(source), qorvel::win32::toUtf8(copyName(folder, i)),
                         durability, qorvel::CopyStep::Fallback::None,
                         [](const qorvel::Fingerprint&) { return true; });
  }
  return now() - start;
}

double timeCopyFileWFlushed(const std::wstring& source, const std::wstring& folder) {
  const double start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    CopyFileW(source.c_str(), copyName(folder, i).c_str(), FALSE);
    HANDLE copy = CreateFileW(copyName(folder, i).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    FlushFileBuffers(copy);
    CloseHandle(copy);
  }
  return now() - start;
}

// The in-memory digest of the bytes that 14 copies of the source pass: what
// a copy that takes a digest on one thread adds at the least to a copy
// that takes none.
double timeDigestInMemory(const std::vector<std::byte>& bytes) {
  const double start = now();
  for (int i = 0; i < CopiesPerRun; ++i) {
    qorvel::Sha256 digest;
    digest.update(bytes);
    digest.finish();
  }
  return now() - start;
}

// A restore's and a keep's copies against their yardsticks, and against
// their floors: the yardstick plus the in-memory digest of the same bytes,
// measured in the same rounds.
void printDigestedCopies(qorvel::FileSystem& files, qorvel::MessageStep& messages, const std::wstring& source,
                         const std::wstring& folder) {
  qorvel::CopyStep copyStep{files, messages};
  using Durability = qorvel::CopyStep::Durability;
  for (const std::size_t mebibytes : {8u, 64u}) {
    writeSource(source, mebibytes << 20);
    std::vector<std::byte> bytes(mebibytes << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::byte>(i * 31 + 7);
    timeCheckedCopies(copyStep, Durability::AsWritten, source, folder);  // warms the cache
    std::vector<double> restore, copied, keep, flushed, digested;
    for (int round = 0; round < Rounds; ++round) {
      restore.push_back(timeCheckedCopies(copyStep, Durability::AsWritten, source, folder));
      copied.push_back(timeCopyFileW(source, folder));
      keep.push_back(timeCheckedCopies(copyStep, Durability::OnDisk, source, folder));
      flushed.push_back(timeCopyFileWFlushed(source, folder));
      digested.push_back(timeDigestInMemory(bytes));
    }
    const std::string size = "14x" + std::to_string(mebibytes) + "MiB";
    const double restoreFloor = median(copied) + median(digested);
    const double keepFloor = median(flushed) + median(digested);
    std::printf("%-9s restore %7.3f s: %5.2fx CopyFileW (%.3f s), %5.2fx its floor (%.3f s)\n", size.c_str(),
                median(restore), median(restore) / median(copied), median(copied), median(restore) / restoreFloor,
                restoreFloor);
    std::printf("%-9s keep    %7.3f s: %5.2fx CopyFileW+flush (%.3f s), %5.2fx its floor (%.3f s)\n", size.c_str(),
                median(keep), median(keep) / median(flushed), median(flushed), median(keep) / keepFloor, keepFloor);
  }
}

// The digest alone, in memory: what it adds to a copy at most.
void printDigestSpeed() {
  std::vector<std::byte> data(64u << 20);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::byte>(i * 131 + 7);
  const auto speed = [&](qorvel::sha256::Compress compress) {
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
      const double start = now();
      qorvel::Sha256 digest{compress};
      digest.update(data);
      digest.finish();
      times.push_back(now() - start);
    }
    return static_cast<double>(data.size()) / median(times) / 1e6;
  };
  const auto extensions = qorvel::sha256::compressWithShaExtensions();
  std::printf("SHA-256 in memory: %.0f MB/s with the processor's SHA extensions%s, %.0f MB/s portable\n",
              extensions != nullptr ? speed(extensions) : 0.0, extensions != nullptr ? "" : " (none here)",
              speed(&qorvel::sha256::compressPortable));
}

void print(const char* row, const Figures& figures) {
  std::printf("%-9s %10.3f s %10.3f s %7.2fx %14.3f s\n", row, figures.copyStep, figures.copyFileW,
              figures.copyStep / figures.copyFileW, figures.withoutMessages);
}

}  // namespace

int wmain() {
  const qorvel::bench::QueueWindow queue;
  const std::wstring folder = qorvel::bench::scratchFolder(L"qorvel-bench");
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring source = folder + L"source.dcx";
  qorvel::win32::MessagePump pump;

  std::printf("build %s, median of %d runs, file layer's chunk %zu KiB\n", qorvel::bench::buildName(),
              Rounds, qorvel::win32::Win32FileSystem::DefaultChunkSize / 1024);
  std::printf("%-9s %12s %12s %8s %16s\n", "run", "copy step", "CopyFileW", "ratio", "no message step");
  qorvel::win32::Win32FileSystem files;
  for (const std::size_t mebibytes : {2u, 8u, 64u}) {
    writeSource(source, mebibytes << 20);
    print(("14x" + std::to_string(mebibytes) + "MiB").c_str(), sideBySide(files, pump, source, folder));
  }
  std::printf("goal: ratio at most 1.3x\n");

  std::printf("with the digest taken as the bytes pass, 14 copies, median of %d runs; a floor is the\n"
              "yardstick plus the in-memory SHA-256 of the same bytes:\n",
              Rounds);
  printDigestedCopies(files, pump, source, folder);
  printDigestSpeed();
  std::printf("goal: restore and keep within 1.15x of their floors at 8 and 64 MiB\n");

  std::printf("the file layer's chunk size, 14x8MiB:\n");
  writeSource(source, 8u << 20);
  for (const std::size_t kibibytes : {16u, 32u, 64u, 128u, 256u, 1024u}) {
    qorvel::win32::Win32FileSystem chunked{kibibytes * 1024};
    print((std::to_string(kibibytes) + " KiB").c_str(), sideBySide(chunked, pump, source, folder));
  }

  qorvel::bench::removeTree(folder);
  return 0;
}
