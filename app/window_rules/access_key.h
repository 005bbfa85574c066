#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// A caption as Windows marks its access key: the character after a single
// "&" is the key, and "&&" stands for "&" itself.
struct AccessKeyCaption {
  std::string text;  // the caption as read, without the marks
  char key = 0;      // the access key in upper case; 0 when none is marked
};

AccessKeyCaption readAccessKey(std::string_view caption);

}  // namespace qorvel
