/*
 * Reads the performance counter in seconds, reduces repeated timings to their median and tells a
 * 64-bit build from a 32-bit one.
 */
#pragma once
// The benchmarks' clock and the build that they measure.
#include <windows.h>

#include <algorithm>
#include <vector>

namespace qorvel::bench {

inline double now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Needs at least one value; of five sorted values it takes index 2.
inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline const char* buildName() { return sizeof(void*) == 8 ? "win64" : "win32"; }

}  // namespace qorvel::bench
