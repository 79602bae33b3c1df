# Runs the words file check on the fixture, a words file with one fault a
# line, a small dictionary in trans-de-en's form and an exceptions file, and
# compares all it prints with what it must print: every fault named on its
# line, the dictionary read past its labels, and a stale or malformed
# exception reported.
execute_process(COMMAND ${CHECK} words.tsv de-en exceptions.tsv
                WORKING_DIRECTORY ${FIXTURE}
                OUTPUT_VARIABLE printed RESULT_VARIABLE status)
file(READ ${FIXTURE}/expected.txt expected)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the check exits ${status} on the faulty fixture, not 1")
endif()
if(NOT printed STREQUAL expected)
  file(WRITE ${WORK}/printed.txt "${printed}")
  execute_process(COMMAND diff -u ${FIXTURE}/expected.txt ${WORK}/printed.txt)
  message(FATAL_ERROR "the check printed what ${FIXTURE}/expected.txt does not hold")
endif()
