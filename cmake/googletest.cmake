if(NOT WIN32)
  # The native build links Debian's own build of GoogleTest.
  find_package(GTest REQUIRED)
  return()
endif()
# For MinGW, Debian ships GoogleTest as sources, built here with the
# project's compilers: quickly, as the tests' own code is, since it is not
# under test.
set(QORVEL_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
# Our warning flags are for our own code, not for GoogleTest's.
add_subdirectory(${QORVEL_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
target_compile_options(gtest PRIVATE -O0 -g0)
target_compile_options(gtest_main PRIVATE -O0 -g0)
# GoogleTest's Notification is built on std::mutex, which the C++ runtime of
# MinGW-w64's win32 threads flavour lacks: GoogleTest's hook for what a
# platform provides, found before its own empty one, gives one without it.
foreach(library gtest gtest_main)
  target_include_directories(${library} BEFORE PUBLIC ${PROJECT_SOURCE_DIR}/tests/googletest_hooks)
endforeach()
