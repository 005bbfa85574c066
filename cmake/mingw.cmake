# Cross-compiles with Debian's MinGW-w64 and runs the resulting programs under
# Wine, so that ctest runs the Windows tests directly. The win32 threads
# flavour, not the posix one: Qorvel runs on one thread, and the posix
# flavour's static C++ runtime links winpthreads in (about 20 KB of the
# shipped file). Under this flavour GCC 12's runtime has no std::thread or
# std::mutex; the tests that need a second thread start it with CreateThread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QORVEL_MINGW_TRIPLET})
set(CMAKE_C_COMPILER ${QORVEL_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${QORVEL_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${QORVEL_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QORVEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)

# Each function in a section of its own, so that the linker drops what no one
# calls: a static C++ program carries much of the runtime otherwise.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
# Optimised for size: the program's time goes to file calls and to the window
# server, and the shipped file is to stay small. Set as the cache entry
# itself: CMake appends its own "-O2" to an _INIT value, and the last -O wins.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-Os -g -DNDEBUG" CACHE STRING "Flags of the RelWithDebInfo build")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections -Wl,--nxcompat -Wl,--dynamicbase")
