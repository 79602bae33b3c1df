# Builds the Debian package into a fresh folder and checks it: exactly the
# expected files with their modes, the control fields apt needs, a changelog
# for its version, a README whose every link leads to a file it holds,
# nothing that lintian (Debian's package checker) warns of, and a packaged
# program that runs. And the same build installed without a package, and
# taken away again as the README says.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DREADME=... -DWORK=folder
#         -P debian_package.cmake

set(expected
  "drwxr-xr-x ./usr/"
  "drwxr-xr-x ./usr/bin/"
  "-rwxr-xr-x ./usr/bin/endungslehrer"
  "drwxr-xr-x ./usr/share/"
  "drwxr-xr-x ./usr/share/doc/"
  "drwxr-xr-x ./usr/share/doc/endungslehrer/"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/README.md"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/changelog.gz"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/copyright"
  "drwxr-xr-x ./usr/share/doc/endungslehrer/docs/"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/decisions.md"
  "drwxr-xr-x ./usr/share/doc/endungslehrer/docs/screenshots/"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/cases.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/chart.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/coach_answer.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/coach_endings.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/coach_reason.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/coach_title.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/dictionary.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/flag.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/manual.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/question.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/results.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/sentence_cases.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/sentence_reason.svg"
  "-rw-r--r-- ./usr/share/doc/endungslehrer/docs/screenshots/title.svg"
  "drwxr-xr-x ./usr/share/endungslehrer/"
  "-rw-r--r-- ./usr/share/endungslehrer/adjdef"
  "-rw-r--r-- ./usr/share/endungslehrer/adjmanua.doc"
  "drwxr-xr-x ./usr/share/lintian/"
  "drwxr-xr-x ./usr/share/lintian/overrides/"
  "-rw-r--r-- ./usr/share/lintian/overrides/endungslehrer"
  "drwxr-xr-x ./usr/share/man/"
  "drwxr-xr-x ./usr/share/man/man6/"
  "-rw-r--r-- ./usr/share/man/man6/endungslehrer.6.gz")

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(${CPACK} --config ${CONFIG} -B ${WORK})
file(GLOB packages ${WORK}/endungslehrer_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK}, found: ${packages}")
endif()

# Every entry as its mode, owner and path.
run(dpkg-deb -c ${packages})
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(found)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([-dlrwxs]+) ([^ ]+) +[0-9]+ [-0-9]+ [:0-9]+ (.+)$")
    message(FATAL_ERROR "unexpected dpkg-deb line: ${line}")
  endif()
  if(NOT CMAKE_MATCH_2 STREQUAL "root/root")
    message(FATAL_ERROR "${CMAKE_MATCH_3} belongs to ${CMAKE_MATCH_2}, not root/root")
  endif()
  list(APPEND found "${CMAKE_MATCH_1} ${CMAKE_MATCH_3}")
endforeach()
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " found)
  list(JOIN expected "\n  " expected)
  message(FATAL_ERROR "the package holds\n  ${found}\nbut should hold\n  ${expected}")
endif()

foreach(field Package Version Section Depends Description)
  run(dpkg-deb -f ${packages} ${field})
  set(${field} "${out}")
endforeach()
if(NOT Package STREQUAL "endungslehrer\n" OR NOT Section STREQUAL "education\n" OR
   NOT Depends MATCHES "libtinfo6" OR NOT Description MATCHES "\n ")
  message(FATAL_ERROR "control fields: Package ${Package}Section ${Section}"
                      "Depends ${Depends}Description ${Description}")
endif()

# Nothing lintian reports as an error or a warning; each tag the package
# raises on purpose is overridden in it, with its reason.
execute_process(COMMAND lintian --allow-root --fail-on error,warning ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian (${status}):\n${out}${err}")
endif()

# The packaged program, stripped, still starts, and its man page unpacks.
run(dpkg-deb -x ${packages} ${WORK}/root)
run(${WORK}/root/usr/bin/endungslehrer --version)
if(NOT out MATCHES "^endungslehrer [0-9]")
  message(FATAL_ERROR "the packaged program says: ${out}")
endif()
run(gzip -dc ${WORK}/root/usr/share/man/man6/endungslehrer.6.gz)
if(NOT out MATCHES "^[^\n]*\n\\.TH ENDUNGSLEHRER 6 ")
  message(FATAL_ERROR "the packaged man page does not start as a section 6 page")
endif()

# The changelog's latest entry is this version.
string(STRIP "${Version}" Version)
set(doc ${WORK}/root/usr/share/doc/endungslehrer)
run(gzip -dc ${doc}/changelog.gz)
if(NOT out MATCHES "^endungslehrer \\(${Version}\\) ")
  message(FATAL_ERROR "the changelog does not start with version ${Version}:\n${out}")
endif()

# Every link of the installed README leads to a file beside it. (The "]"
# of a link is dropped first: CMake lists do not split inside brackets.)
file(READ ${doc}/README.md readme)
string(REPLACE "](" " link(" readme "${readme}")
string(REGEX MATCHALL " link\\([^)#\n]+\\)" links "${readme}")
list(LENGTH links count)
if(count EQUAL 0)
  message(FATAL_ERROR "found no link in the installed README")
endif()
foreach(link IN LISTS links)
  string(REGEX REPLACE "^ link\\((.*)\\)$" "\\1" target "${link}")
  if(NOT target MATCHES "^[a-z]+:" AND NOT EXISTS ${doc}/${target})
    message(FATAL_ERROR "the installed README links to ${target}, which the package lacks")
  endif()
endforeach()

# Without a package, under a prefix: the same files but the lintian
# override, which only the package needs. The README's lines that take it
# away again (run with its build folder and prefix) leave nothing but the
# empty folders that other programs share.
get_filename_component(build ${CONFIG} DIRECTORY)
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
if(NOT EXISTS ${prefix}/bin/endungslehrer OR EXISTS ${prefix}/share/lintian)
  message(FATAL_ERROR "cmake --install should install the program but no lintian override")
endif()
file(READ ${README} readme)
if(NOT readme MATCHES "# to take it away again:\n([^\n]+\n[^\n]+)\n")
  message(FATAL_ERROR "the README has no lines that take the installed files away again")
endif()
set(uninstall "${CMAKE_MATCH_1}")
string(REPLACE "$(command -v sudo) " "" uninstall "${uninstall}")
string(REPLACE "build/release" "${build}" uninstall "${uninstall}")
string(REPLACE "/usr/local" "${prefix}" uninstall "${uninstall}")
run(sh -ec "${uninstall}")
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${prefix} ${prefix}/*)
list(SORT left)
if(NOT left STREQUAL "bin;share;share/doc;share/man;share/man/man6")
  message(FATAL_ERROR "the README's lines leave under the prefix: ${left}")
endif()
