# Runs scripts/source-archive in a fresh folder and checks the archive it
# writes there: the name the README gives it, one folder of that name, the
# files a build and the tests need (.ci/run included), and nothing of git's
# data or of a build.
#   cmake -DSOURCE=... -DVERSION=... -DWORK=folder -P source_archive.cmake

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

set(name endungslehrer-${VERSION})
file(READ ${SOURCE}/README.md readme)
string(FIND "${readme}" "tar xzf ${name}.tar.gz && cd ${name}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the README does not unpack ${name}.tar.gz into ${name}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(${CMAKE_COMMAND} -E chdir ${WORK} ${SOURCE}/scripts/source-archive)
if(NOT EXISTS ${WORK}/${name}.tar.gz)
  message(FATAL_ERROR "scripts/source-archive did not write ${name}.tar.gz:\n${out}")
endif()
run(tar tzf ${WORK}/${name}.tar.gz)
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" entries "${out}")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^${name}/")
    message(FATAL_ERROR "${entry} is outside the folder ${name}")
  endif()
  if(entry MATCHES "^${name}/(build/|[.]git(/|$))")
    message(FATAL_ERROR "the archive holds ${entry}")
  endif()
endforeach()
foreach(needed CMakeLists.txt CMakePresets.json README.md LICENSE .ci/run .clang-format
               scripts/test scripts/source-archive data/adjdef src/app/main.cpp)
  list(FIND entries ${name}/${needed} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the archive lacks ${needed}")
  endif()
endforeach()
