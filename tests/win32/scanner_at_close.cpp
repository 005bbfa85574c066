#include "tests/win32/scanner_at_close.h"

#include "app/win32/unique_handle.h"
#include "app/win32/utf.h"
#include "costumes/copy_step.h"

namespace qorvel::testing {
namespace {

constexpr DWORD HoldFor = 150;  // milliseconds, as the stand-in scanner program holds

}  // namespace

// The writer's file, which the scanner opens the moment it is closed.
class HeldWhenClosed final : public OpenFile {
 public:
  HeldWhenClosed(std::unique_ptr<OpenFile> file, std::string path, ScannerAtClose& scanner)
      : file_(std::move(file)), path_(std::move(path)), scanner_(scanner) {}
  ~HeldWhenClosed() override {
    file_.reset();
    scanner_.holdClosed(path_);
  }

  SystemError read(std::span<std::byte> buffer, std::size_t& count) override { return file_->read(buffer, count); }
  SystemError write(std::span<const std::byte> data) override { return file_->write(data); }
  SystemError finishWriting() override { return file_->finishWriting(); }
  SystemError writeOnce(std::span<const std::byte> data, std::size_t& stored) override {
    return file_->writeOnce(data, stored);
  }
  SystemError close() override { return file_->close(); }
  std::optional<DosDateTime> lastWriteTime() override { return file_->lastWriteTime(); }
  void setLastWriteTime(DosDateTime time) override { file_->setLastWriteTime(time); }
  SystemError flush() override { return file_->flush(); }

 private:
  std::unique_ptr<OpenFile> file_;
  std::string path_;
  ScannerAtClose& scanner_;
};

Opened ScannerAtClose::createFile(const std::string& path, Sharing sharing) {
  Opened opened = files_.createFile(path, sharing);
  if (opened.file && path.ends_with(CopyStep::PartialSuffix)) {
    opened.file = std::make_unique<HeldWhenClosed>(std::move(opened.file), path, *this);
  }
  return opened;
}

void ScannerAtClose::holdClosed(const std::string& path) {
  win32::UniqueHandle opened{CreateFileW(win32::toWidePath(path).c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (!opened.valid()) return;
  ++holds_;
  // Shared, as the work of a thread is copyable: the file is closed by the
  // thread after its moment, or with the work where no thread starts.
  releases_.emplace_back([held = std::make_shared<win32::UniqueHandle>(std::move(opened))] {
    Sleep(HoldFor);
    held->close();
  });
}

}  // namespace qorvel::testing
