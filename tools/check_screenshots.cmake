# Runs the screenshot tool into a fresh folder and checks that it makes
# exactly the pictures the README shows, each well-formed XML and each the
# same, byte for byte, as the picture committed in PICTURES.
#   cmake -DTOOL=... -DREADME=... -DPICTURES=docs/screenshots -DWORK=folder
#         -P check_screenshots.cmake

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${TOOL} ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot tool failed (${status}): ${err}")
endif()

file(GLOB made RELATIVE ${WORK} ${WORK}/*)
file(READ ${README} readme)
# The pictures the README shows: its images from docs/screenshots.
string(REGEX MATCHALL "\\(docs/screenshots/[-_A-Za-z0-9]+\\.svg\\)" shown "${readme}")
list(TRANSFORM shown REPLACE "^\\(docs/screenshots/(.*)\\)$" "\\1")
list(REMOVE_DUPLICATES shown)
list(SORT made)
list(SORT shown)
if(NOT made STREQUAL shown)
  message(FATAL_ERROR "the tool makes [${made}] but the README shows [${shown}]")
endif()

foreach(picture IN LISTS made)
  execute_process(COMMAND xmllint --noout ${WORK}/${picture}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${picture} is not well-formed: ${err}")
  endif()
endforeach()

# The committed pictures are what scripts/screenshots would write: a screen
# changed without them, or a picture left over, means they are out of date.
file(GLOB committed RELATIVE ${PICTURES} ${PICTURES}/*.svg)
set(changed)
foreach(picture IN LISTS made committed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${WORK}/${picture} ${PICTURES}/${picture}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    list(APPEND changed ${picture})
  endif()
endforeach()
list(REMOVE_DUPLICATES changed)
if(changed)
  list(JOIN changed ", " changed)
  message(FATAL_ERROR "the pictures in ${PICTURES} are out of date (${changed}): "
                      "run scripts/screenshots and commit them")
endif()
