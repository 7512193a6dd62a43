# The users' documentation is checked like the code:
#   docs.example_pages    docs/examples/*.md are what docs/make_examples.py makes
#                         from the transcript cases today (regenerate with
#                         docs/make_examples.py after a reviewed change)
#   docs.man.<page>       each manual page renders without a groff warning
#                         (lines that cannot be broken, unknown macros, ...)
#   docs.man.<page>.breaks  and, at every width from 60 to 120 columns, with
#                         no word broken by a hyphen (‐): a stray one after an
#                         opening quote or bracket, or a path cut in two
#   docs.man.<page>.width and, laid out for 80 columns, with no line longer
#                         than 80 (a literal line, an example, a table, is not
#                         broken by the formatter and runs past the margin);
#                         man(1) lays a page out a little narrower at
#                         MANWIDTH=80, with the same literal lines
add_test(NAME docs.example_pages
         COMMAND python3 ${PROJECT_SOURCE_DIR}/docs/make_examples.py --check)
set_tests_properties(docs.example_pages PROPERTIES LABELS docs TIMEOUT 60)

find_program(SUITE_GROFF groff)
if(SUITE_GROFF)
  # The pages as they are installed, with the version in their footer
  # (configured by cmake/install.cmake).
  file(GLOB manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
  foreach(source_page IN LISTS manual_pages)
    get_filename_component(name ${source_page} NAME_WE)
    set(page ${PROJECT_BINARY_DIR}/man/${name}.1)
    add_test(NAME docs.man.${name}
             COMMAND sh -c "warnings=$(\"$0\" -man -Tutf8 -ww -z \"$1\" 2>&1) && [ -z \"$warnings\" ] || { echo \"$warnings\"; exit 1; }"
                     ${SUITE_GROFF} ${page})
    set_tests_properties(docs.man.${name} PROPERTIES LABELS docs TIMEOUT 60)
    add_test(NAME docs.man.${name}.breaks
             COMMAND sh -c "width=60; while [ $width -le 120 ]; do \"$0\" -man -Tutf8 -rLL=\${width}n \"$1\" 2>/dev/null | grep -n '‐' | sed \"s/^/at $width columns: /\" | grep . && exit 1; width=$((width + 1)); done; exit 0"
                     ${SUITE_GROFF} ${page})
    set_tests_properties(docs.man.${name}.breaks PROPERTIES LABELS docs TIMEOUT 60)
    # Columns are characters: the bytes 0x80-0xBF continue a UTF-8 character.
    add_test(NAME docs.man.${name}.width
             COMMAND sh -c "\"$0\" -man -Tutf8 -rLL=80n -rLT=80n -P-cbou \"$1\" 2>/dev/null | LC_ALL=C awk '{ rest = $0; continuation = gsub(/[\\200-\\277]/, \"\", rest); columns = length($0) - continuation } columns > 80 { print \"line \" NR \", \" columns \" columns: \" $0; long = 1 } END { exit long }'"
                     ${SUITE_GROFF} ${page})
    set_tests_properties(docs.man.${name}.width PROPERTIES LABELS docs TIMEOUT 60)
  endforeach()
else()
  message(STATUS "groff not found: the manual pages are not checked for warnings (Debian: groff).")
endif()
