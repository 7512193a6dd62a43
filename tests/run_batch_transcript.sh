#!/usr/bin/env bash
# Runs one batch case: `PROGRAM --batch CASE.csv --jobs 2` in a fresh folder,
# and compares its standard output with CASE.out and its standard error, with
# the exit status, with CASE.err.
#
#   run_batch_transcript.sh PROGRAM CASE_PATH_WITHOUT_SUFFIX
#
# With UPDATE=1 in the environment the expected files are written instead of
# compared (after a reviewed change only; see tests/regenerate.sh).
set -u
program=$1 case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

( cd "$work" && LC_ALL=C.UTF-8 timeout 20 "$program" --batch "$case.csv" --jobs 2 >out 2>stderr
  echo "exit status $?" >>stderr )

status=0
for kind in out err; do
  actual=$work/$kind
  [ $kind = err ] && actual=$work/stderr
  if [ "${UPDATE:-0}" = 1 ]; then
    cp "$actual" "$case.$kind"
  elif ! cmp -s "$actual" "$case.$kind"; then
    echo "--- mismatch: $case.$kind"
    diff -a "$case.$kind" "$actual" | head -n 60
    status=1
  fi
done
[ -z "$(ls -A "$work" | grep -v -x -e out -e stderr)" ] || { echo "--- the batch run left files: $(ls "$work")"; status=1; }
exit $status
