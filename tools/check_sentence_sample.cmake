# The review page of sentences is what the tool makes of the frames as they
# stand: regenerate it with the command the page names.
execute_process(COMMAND ${TOOL} --sample 200 --seed 22 OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "sentences --sample failed: ${result}")
endif()
file(READ ${OUT} made)
file(READ ${PAGE} committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "docs/sentence_sample.md is not the sample the frames make now; "
                      "regenerate it: sentences --sample 200 --seed 22 > docs/sentence_sample.md")
endif()
