# Read by cpack before it makes a package. Without these tools cpack would
# still make a Debian package, but one that depends on nothing (and, without
# dpkg, for the wrong architecture): it would install and then fail to start.
# So their absence stops cpack, naming what to install.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(el_missing)
  foreach(tool_and_package IN ITEMS "dpkg:dpkg" "file:file" "dpkg-shlibdeps:dpkg-dev")
    string(REPLACE ":" ";" tool_and_package "${tool_and_package}")
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 package)
    find_program(el_found_${tool} ${tool})
    if(NOT el_found_${tool})
      list(APPEND el_missing "${tool} (package ${package})")
    endif()
  endforeach()
  if(el_missing)
    list(JOIN el_missing " and " el_missing)
    message(FATAL_ERROR "the Debian package needs ${el_missing} to find what it "
                        "depends on; install them, or run scripts/package, which does")
  endif()
endif()
