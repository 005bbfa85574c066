// GetTickCount64 for the C++ runtime linked into Qorvel.exe. Its thread
// library (winpthreads, behind libstdc++'s locks for function statics and
// for its exception pool) imports GetTickCount64, which Windows XP's
// kernel32 lacks: that one import would have XP's loader refuse the whole
// program. The runtime calls through the import's pointer, so the pointer
// is defined here, under the name that the runtime's call looks for; the
// linker then takes no import from kernel32 for it, and the call reaches
// win32::tickCount64, which is kernel32's GetTickCount64 wherever the
// system has it.
#include "app/win32/tick_count.h"

#if defined(__x86_64__)
#define QORVEL_GET_TICK_COUNT_64_IMPORT "__imp_GetTickCount64"
#else
#define QORVEL_GET_TICK_COUNT_64_IMPORT "__imp__GetTickCount64@0"
#endif

extern "C" ULONGLONG(WINAPI* const getTickCount64Import)() asm(QORVEL_GET_TICK_COUNT_64_IMPORT) =
    qorvel::win32::tickCount64;
