#pragma once
#include <objbase.h>

namespace qorvel::gui {

// The window thread's COM apartment, which accessibility tools in other
// programs reach the window's objects through. Without one they see only
// what the system knows by itself.
class ComApartment {
 public:
  ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (joined_) CoUninitialize();
  }

 private:
  const bool joined_;
};

}  // namespace qorvel::gui
