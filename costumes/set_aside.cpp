#include "costumes/set_aside.h"

#include "costumes/errors.h"
#include "costumes/held_file_retry.h"

namespace qorvel {
namespace {

// What a move onto a name that something has answers: Windows' two codes
// for it.
bool nameTaken(SystemError error) { return error == 80 || error == 183; }

// "2027-01-03 11.20.04": sorts as it happened, and every system's file
// names may hold it.
std::string timeText(DosDateTime when) {
  const unsigned date = when.date, time = when.time;
  const unsigned parts[] = {1980u + (date >> 9u), (date >> 5u) & 15u, date & 31u,
                            time >> 11u,          (time >> 5u) & 63u, (time & 31u) * 2u};
  std::string text = "0000-00-00 00.00.00";
  const unsigned ends[] = {4, 7, 10, 13, 16, 19};  // where each part's digits end
  for (std::size_t part = 0; part < 6; ++part) {
    for (unsigned value = parts[part], at = ends[part]; value > 0; value /= 10) {
      text[--at] = static_cast<char>('0' + value % 10);
    }
  }
  return text;
}

// The name, with " (2)", " (3)", ... before its ending where it is taken.
std::string numbered(const std::string& name, int number) {
  if (number == 1) return name;
  const std::size_t dot = name.rfind('.');
  const std::size_t at = dot == std::string::npos ? name.size() : dot;
  return name.substr(0, at) + " (" + std::to_string(number) + ")" + name.substr(at);
}

}  // namespace

std::string SetAside::moveAside(const std::string& path, const Fingerprint& bytes, std::string_view what,
                                const std::string& backupFolder) {
  std::string folder = backupFolder;
  folder += FolderName;
  // A folder that cannot be made shows when the file cannot go there.
  files_.createFolder(folder);
  folder += '\\';
  for (const std::string& name : files_.filesIn(folder)) {
    const std::string there = folder + name;
    if (files_.fileSize(there) == bytes.size && copyStep_.fingerprintOf(there) == bytes) {
      return files_.fullPathName(there);
    }
  }
  std::string name = timeText(files_.timeNow());
  name += ' ';
  name += what;
  name += ' ';
  name += std::string_view{path}.substr(path.rfind('\\') + 1);
  for (int number = 1;; ++number) {
    const std::string destination = folder + numbered(name, number);
    const SystemError error = retriedWhileHeld(messages_, [&] { return files_.moveFile(path, destination); });
    if (!error) return files_.fullPathName(destination);
    if (!nameTaken(error)) {
      throw EMoveAsideError(files_.fullPathName(path), files_.systemErrorText(error));
    }
  }
}

}  // namespace qorvel
