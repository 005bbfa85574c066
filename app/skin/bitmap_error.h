#pragma once

#include <stdexcept>

namespace qorvel {

// A file that is not a bitmap of the kind read here, or is cut short.
class BitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qorvel
