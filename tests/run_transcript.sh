#!/usr/bin/env bash
# Runs one transcript case: the program in a fresh folder, the case's .in on
# standard input, and compares what it shows and writes with the expected files.
#
#   run_transcript.sh PROGRAM CASE_PATH_WITHOUT_SUFFIX [OUTPUT_FILE_NAME]
#
# A case with a file <case>.args gives the program its lines as arguments, one
# a line (a batch run: --batch and -, its table then being <case>.in).
#
# With UPDATE=1 in the environment the expected files are written instead of
# compared (after a reviewed change only; see tests/regenerate.sh).
set -u
program=$1 case=$2 output_file=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

args=()
if [ -f "$case.args" ]; then mapfile -t args <"$case.args"; fi
( cd "$work" && LC_ALL=C.UTF-8 timeout 20 "$program" "${args[@]}" <"$case.in" >screen 2>stderr; echo "exit status $?" >>stderr )

status=0
compare() { # actual expected
  if [ "${UPDATE:-0}" = 1 ]; then
    cp "$1" "$2"
  elif ! cmp -s "$1" "$2"; then
    echo "--- mismatch: $2"
    diff -a "$2" "$1" | head -n 60
    status=1
  fi
}
compare "$work/screen" "$case.screen"
compare "$work/stderr" "$case.err"
# A case without a .file (a batch run) must leave the output file unwritten.
if [ -n "$output_file" ]; then
  if [ -f "$work/$output_file" ]; then
    if [ -f "$case.file" ] || [ "${UPDATE:-0}" = 1 ]; then
      compare "$work/$output_file" "$case.file"
    else
      echo "--- $output_file was written, but the case has no $output_file to expect"; status=1
    fi
  elif [ -f "$case.file" ]; then
    echo "--- $output_file was not written"; status=1
  fi
fi
exit $status
