#include "app/win32/tick_count.h"

#include "app/win32/system_library.h"

namespace qorvel::win32 {

ULONGLONG WINAPI tickCount64() {
  // Looked up at every call, without a static: the C++ runtime's locks call
  // this (app/runtime_tick_count.cpp), the lock of a static included, though
  // only for a wait with a timeout, which Qorvel makes none of.
  const auto getTickCount64 =
      functionOf<decltype(::GetTickCount64)>(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64");
  return getTickCount64 != nullptr ? getTickCount64() : performanceCounterMilliseconds();
}

ULONGLONG WINAPI performanceCounterMilliseconds() {
  // Windows XP answers both on every machine; its counter ticks at least a
  // million times a second.
  LARGE_INTEGER frequency{};
  LARGE_INTEGER count{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&count);
  return static_cast<ULONGLONG>(count.QuadPart / (frequency.QuadPart / 1000));
}

}  // namespace qorvel::win32
