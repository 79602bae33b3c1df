# Builds the release program in a folder of its own and checks that it
# carries the hardening of Debian's own builds: a position-independent
# program whose relocations are all resolved at start and then made
# read-only, with the stack protector and the bounds-checking string and
# memory functions linked in. It must not need the maths library: loaded,
# libm alone would be a tenth of what the program holds in memory.
#   cmake -DSOURCE=... -DWORK=folder -P release_hardening.cmake

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -DCMAKE_BUILD_TYPE=MinSizeRel -DEL_TESTS=OFF)
run(${CMAKE_COMMAND} --build ${WORK} --target endungslehrer -j 4)
run(readelf -W --dynamic --program-headers --dyn-syms ${WORK}/endungslehrer)
foreach(mark "FLAGS_1\\)[^\n]* NOW" "FLAGS_1\\)[^\n]* PIE" "GNU_RELRO" "__stack_chk_fail"
             "__[a-z]+_chk@")
  if(NOT out MATCHES "${mark}")
    message(FATAL_ERROR "the release program lacks ${mark}:\n${out}")
  endif()
endforeach()
if(out MATCHES "NEEDED[^\n]*libm\\.so")
  message(FATAL_ERROR "the release program needs libm, which it should not load:\n${out}")
endif()
