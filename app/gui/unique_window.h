#pragma once
#include <windows.h>

#include <utility>

namespace qorvel::gui {

// The one owner of a top-level window: destroys it, and with it its child
// windows, cannot be copied.
class UniqueWindow {
 public:
  UniqueWindow() = default;
  explicit UniqueWindow(HWND window) : window_(window) {}
  UniqueWindow(UniqueWindow&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}
  UniqueWindow& operator=(UniqueWindow&& other) noexcept {
    if (this != &other) {
      reset();
      window_ = std::exchange(other.window_, nullptr);
    }
    return *this;
  }
  UniqueWindow(const UniqueWindow&) = delete;
  UniqueWindow& operator=(const UniqueWindow&) = delete;
  ~UniqueWindow() { reset(); }

  HWND get() const { return window_; }

 private:
  void reset() {
    if (window_ != nullptr) DestroyWindow(window_);
    window_ = nullptr;
  }

  HWND window_ = nullptr;
};

}  // namespace qorvel::gui
