# Cross-compiles with Debian's MinGW-w64 (posix threads flavour) and runs the
# resulting programs under Wine, so that ctest runs the Windows tests directly.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QORVEL_MINGW_TRIPLET})
set(CMAKE_C_COMPILER ${QORVEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QORVEL_MINGW_TRIPLET}-g++-posix)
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
