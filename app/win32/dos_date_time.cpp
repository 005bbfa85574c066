#include "app/win32/dos_date_time.h"

namespace qorvel::win32 {

std::optional<DosDateTime> dosDateTimeOf(const FILETIME& written) {
  FILETIME local{};
  WORD date = 0, time = 0;
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToDosDateTime(&local, &date, &time)) {
    return std::nullopt;
  }
  return DosDateTime{date, time};
}

}  // namespace qorvel::win32
