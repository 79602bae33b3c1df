# Runs the screenshot tool into a fresh folder and checks that it makes
# exactly the pictures the README shows, each well-formed XML.
#   cmake -DTOOL=... -DREADME=... -DWORK=folder -P check_screenshots.cmake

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
