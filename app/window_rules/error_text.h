#pragma once
#include <string>
#include <string_view>

namespace qorvel {

// The error box's text: the failure's message as a sentence
// (texts::withFullStop): closed by a full stop when its last character
// sorts after "." and is no full stop of its own (see endsWithFullStop):
// "Disk full" and "Why?" gain one, "Done.", "完了。" and "(see above)" stay
// as they are.
std::string errorBoxText(std::string_view message);

}  // namespace qorvel
