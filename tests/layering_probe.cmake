# One layering probe, run by ctest:
#   cmake -DBUILD=build-folder -DLAYER=console -DHEADER=app/program.h -P layering_probe.cmake
# The layer's probe of its own header must build: then the probe of the
# header above it is built the same way, and fails to compile only because
# the header cannot be reached. That failure is what passes, whatever the
# compiler calls it.
function(build target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${log}" PARENT_SCOPE)
endfunction()

build(layering_${LAYER}_own own log)
if(NOT own EQUAL 0)
  message(FATAL_ERROR "The probe of ${LAYER} that includes its own header does not build, "
                      "so the probe of ${HEADER} would prove nothing:\n${log}")
endif()
build(layering_${LAYER} above log)
if(above EQUAL 0)
  message(FATAL_ERROR "${LAYER} can include ${HEADER}, a header of a layer above it.")
endif()
message(STATUS "${LAYER} cannot include ${HEADER}")
