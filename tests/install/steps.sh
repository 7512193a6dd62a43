# Sourced by the build and install tests: a fresh work folder removed at exit, failures
# counted, and bounded steps whose output is shown only when they fail.
set -u
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs="MOLARO cool psychro steamair"

failures=0
fail() { echo "--- $*"; failures=$((failures + 1)); }
# run LOG COMMAND...: the step's output goes to $work/LOG.log; a failed step ends the test.
run() {
  local log=$work/$1.log
  shift
  if ! timeout 300 "$@" >"$log" 2>&1; then
    echo "--- failed: $*"
    cat "$log"
    exit 1
  fi
}
# finish SUMMARY: the summary when nothing failed, and the exit status.
finish() {
  [ $failures = 0 ] && echo "$1"
  exit $((failures > 0))
}
