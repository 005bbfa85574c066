# Draws the skin again with its generator and compares the result with the
# committed picture, so that a change to the generator cannot leave a stale
# picture behind.
#   cmake -DMAKE_SKIN=<make_skin> -DDRAWN=<new file> -DCOMMITTED=<resources/skin.bmp> -P generated_skin.cmake
execute_process(COMMAND "${MAKE_SKIN}" "${DRAWN}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_skin failed: ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DRAWN}" "${COMMITTED}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what make_skin draws: "
                      "run make_skin resources/skin.bmp, then make_region resources/skin.bmp resources/skin.rgn")
endif()
