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
# Each folder's unit-test programs, and the test-only libraries they link, sit
# in an if(SUITE_UNIT_TESTS) block: ON only when the tests are built and
# GoogleTest was found.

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

# The whole suite configured and built twice in fresh folders, once with the
# test libraries hidden and once with BUILD_TESTING OFF: a few seconds on many
# cores, under a minute on two.
if(BUILD_TESTING)
  add_test(NAME build_without_test_libraries
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/build_without_test_libraries.sh
                   ${CMAKE_GENERATOR} ${CMAKE_CXX_COMPILER})
  set_tests_properties(build_without_test_libraries PROPERTIES LABELS install TIMEOUT 900)
endif()
