#pragma once
// A zlib stream (RFC 1950) of deflate-compressed data (RFC 1951), as a PNG
// image's IDAT chunks hold it. Written here rather than taken from a library
// so that the same bytes always compress to the same stream, whatever
// library version the build machine has: the committed icon must stay the
// generator's output.

#include <cstdint>
#include <vector>

namespace qorvel::icon {

std::vector<std::uint8_t> zlibCompressed(const std::vector<std::uint8_t>& data);

}  // namespace qorvel::icon
