# The test libraries are needed by the tests only: the four programs build on a
# machine without GoogleTest, and with -DBUILD_TESTING=OFF.
#
#   BUILD_TESTING ON, GoogleTest found  every test is built and registered.
#   BUILD_TESTING ON, GoogleTest absent the unit-test programs are left out; the
#                                       transcript and process tests remain.
#   BUILD_TESTING OFF                   no test and no benchmark is built or
#                                       registered (add_test does nothing
#                                       without enable_testing).
#
# The folders' own CMakeLists stay as they are: when the unit tests are left
# out, the GoogleTest targets they link become empty stand-ins,
# gtest_discover_tests registers nothing, and after the folders are read
# suite_leave_out_unit_test_programs() takes every target that links a
# stand-in (directly or through another such target) out of the default build.

option(BUILD_TESTING "Build and register the tests" ON)

set(SUITE_UNIT_TESTS OFF)
if(BUILD_TESTING)
  enable_testing()
  find_package(GTest QUIET)
  if(GTest_FOUND)
    include(GoogleTest)
    set(SUITE_UNIT_TESTS ON)
  else()
    message(WARNING "GoogleTest not found: the unit tests are left out; the transcript and "
                    "process tests remain (Debian: libgtest-dev libgmock-dev; "
                    "-DBUILD_TESTING=OFF leaves out every test and silences this).")
  endif()
else()
  message(STATUS "BUILD_TESTING is OFF: the tests and the benchmark programs are left out")
endif()

set(suite_gtest_targets GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main)

if(NOT SUITE_UNIT_TESTS)
  foreach(stand_in IN LISTS suite_gtest_targets)
    add_library(${stand_in} INTERFACE IMPORTED)
  endforeach()
  function(gtest_discover_tests)
  endfunction()
  function(gtest_add_tests)
  endfunction()
endif()

# Every target defined in `dir` and the folders below it, in `out`.
function(suite_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    suite_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(suite_leave_out_unit_test_programs)
  if(SUITE_UNIT_TESTS)
    return()
  endif()
  suite_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(left_out ${suite_gtest_targets})
  set(grew TRUE)
  while(grew)
    set(grew FALSE)
    foreach(target IN LISTS targets)
      if(target IN_LIST left_out)
        continue()
      endif()
      get_target_property(type ${target} TYPE)
      set(links "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} LINK_LIBRARIES)
      endif()
      get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface_links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link IN_LIST left_out)
          set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
          list(APPEND left_out ${target})
          list(APPEND programs ${target})
          set(grew TRUE)
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  if(programs)
    list(JOIN programs " " programs)
    message(STATUS "Unit-test programs left out of the build: ${programs}")
  endif()
endfunction()

# The whole suite configured and built twice in fresh folders, once with the
# test libraries hidden and once with BUILD_TESTING OFF: a few seconds on many
# cores, under a minute on two.
if(BUILD_TESTING)
  add_test(NAME build_without_test_libraries
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/build_without_test_libraries.sh
                   ${CMAKE_GENERATOR} ${CMAKE_CXX_COMPILER})
  set_tests_properties(build_without_test_libraries PROPERTIES LABELS install TIMEOUT 900)
endif()
