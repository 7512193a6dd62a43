# Transcript tests: every tests/<folder>/<case>.in is typed into the program,
# and its screen (.screen), its messages and exit status (.err) and, where the
# program writes one, its output file (.file) are compared byte for byte.
#
#   add_transcript_tests(<target> <folder> [OUTPUT_FILE <name>])
function(add_transcript_tests target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "OUTPUT_FILE" "")
  file(GLOB cases CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.in)
  foreach(case_in IN LISTS cases)
    get_filename_component(case ${case_in} NAME_WE)
    add_test(NAME transcript.${folder}.${case}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/run_transcript.sh
                     $<TARGET_FILE:${target}> ${PROJECT_SOURCE_DIR}/tests/${folder}/${case}
                     "${arg_OUTPUT_FILE}")
    set_tests_properties(transcript.${folder}.${case} PROPERTIES LABELS transcript TIMEOUT 60)
  endforeach()
endfunction()

# Batch cases: every tests/<folder>/batch/<case>.csv is run with
# `--batch <case>.csv --jobs 2`; its standard output (.out) and its messages
# with the exit status (.err) are compared byte for byte.
#
#   add_batch_transcript_tests(<target> <folder>)
function(add_batch_transcript_tests target folder)
  file(GLOB cases CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/batch/*.csv)
  foreach(case_csv IN LISTS cases)
    get_filename_component(case ${case_csv} NAME_WE)
    add_test(NAME transcript.${folder}.batch.${case}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/run_batch_transcript.sh
                     $<TARGET_FILE:${target}> ${PROJECT_SOURCE_DIR}/tests/${folder}/batch/${case})
    set_tests_properties(transcript.${folder}.batch.${case} PROPERTIES LABELS transcript TIMEOUT 60)
  endforeach()
endfunction()
