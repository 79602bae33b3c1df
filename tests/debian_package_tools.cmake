# Without a tool that finds the package's dependencies, cpack must refuse to
# make a package and name the tool, rather than make one that depends on
# nothing. Each case hides tools by giving cpack a root to find programs in
# that holds only the others.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DWORK=folder -P debian_package_tools.cmake

set(tools dpkg file dpkg-shlibdeps)
foreach(hidden_and_package IN ITEMS "dpkg-shlibdeps:dpkg-dev" "file:file")
  string(REPLACE ":" ";" hidden_and_package "${hidden_and_package}")
  list(GET hidden_and_package 0 hidden)
  list(GET hidden_and_package 1 package)
  set(root ${WORK}/without-${hidden}/root)
  set(out ${WORK}/without-${hidden}/out)
  file(REMOVE_RECURSE ${WORK}/without-${hidden})
  file(MAKE_DIRECTORY ${root}/usr/bin ${out})
  foreach(tool IN LISTS tools)
    if(NOT tool STREQUAL hidden)
      find_program(path_of_${tool} ${tool} REQUIRED)
      file(CREATE_LINK ${path_of_${tool}} ${root}/usr/bin/${tool} SYMBOLIC)
    endif()
  endforeach()
  execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${out}
                          -D CMAKE_FIND_ROOT_PATH=${root} -D CMAKE_FIND_ROOT_PATH_MODE_PROGRAM=ONLY
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  file(GLOB_RECURSE made ${out}/*.deb)
  if(status EQUAL 0 OR made)
    message(FATAL_ERROR "without ${hidden} cpack succeeded (${status}) or made ${made}:\n${said}")
  endif()
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  if(NOT said MATCHES "needs ${hidden} \\(package ${package}\\)")
    message(FATAL_ERROR "without ${hidden} cpack does not name it:\n${said}")
  endif()
endforeach()
