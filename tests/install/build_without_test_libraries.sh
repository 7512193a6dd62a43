#!/usr/bin/env bash
# The programs build without the test libraries, in two fresh build folders:
#   - GoogleTest and Google Benchmark hidden, as on a machine without them:
#     the unit tests and benchmarks are left out with a message, and the
#     transcript tests still run on the programs built;
#   - -DBUILD_TESTING=OFF with the libraries present: no test is registered
#     and no test or benchmark program is built.
#
#   build_without_test_libraries.sh GENERATOR CXX_COMPILER
source "$(dirname "$0")/steps.sh"
generator=$1 cxx=$2
jobs=$(nproc 2>/dev/null || echo 2)

# expect_message LOG TEXT: the configure step said why something is left out.
expect_message() { grep -qF "$2" "$work/$1.log" || fail "$1 did not say \"$2\""; }
# only_programs FOLDER: the build made the four programs and nothing else.
only_programs() {
  local built
  built=$(ls "$work/$1/bin" 2>/dev/null | sort | tr '\n' ' ')
  [ "$built" = "$programs " ] || fail "$1 built \"$built\", expected \"$programs \""
}
configure() { # FOLDER OPTIONS...
  local folder=$1
  shift
  run "$folder" cmake -S "$source_dir" -B "$work/$folder" -G "$generator" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" "$@"
}

configure hidden -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
expect_message hidden "GoogleTest not found: the unit tests are left out"
expect_message hidden "Google Benchmark not found: the benchmark programs are left out"
run hidden_build cmake --build "$work/hidden" --parallel "$jobs"
only_programs hidden
# No placeholder tests for unit-test programs that were never built...
run hidden_list ctest --test-dir "$work/hidden" -N
if grep -q "_NOT_BUILT" "$work/hidden_list.log"; then
  fail "unit tests registered without their programs: $(grep _NOT_BUILT "$work/hidden_list.log")"
fi
# ...and the transcript tests pass on what was built.
run hidden_transcripts ctest --test-dir "$work/hidden" -L transcript --parallel "$jobs" --no-tests=error
grep -q "100% tests passed" "$work/hidden_transcripts.log" || fail "the transcript tests did not all pass"

configure off -DBUILD_TESTING=OFF
expect_message off "BUILD_TESTING is OFF: the tests and the benchmark programs are left out"
run off_build cmake --build "$work/off" --parallel "$jobs"
only_programs off
run off_list ctest --test-dir "$work/off" -N
grep -q "Total Tests: 0" "$work/off_list.log" || fail "tests registered with BUILD_TESTING OFF: $(cat "$work/off_list.log")"

finish "built without the test libraries: $programs"
