#pragma once
#include <string>

namespace qorvel::win32 {

// Brings to the front the main window of the other Qorvel that holds this
// game folder: an unowned window with the application's title, which is
// no box, of another process whose program lies in the same folder,
// however that folder was reached. Restores it when it is minimised, and
// brings forward the box it has open, if any. Does nothing when there is
// no such window.
void bringRunningQorvelForward(const std::string& gameFolder, const std::wstring& title);

}  // namespace qorvel::win32
