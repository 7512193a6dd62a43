#!/usr/bin/env bash
# Writes the expected files of transcript cases anew from the current build,
# after a change whose new output has been reviewed. Never edit them by hand.
#
#   tests/regenerate.sh [ctest regex]      e.g. tests/regenerate.sh steamair
# Review the result with `git diff tests/` before committing it.
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null && cmake --build --preset release >/dev/null
UPDATE=1 ctest --test-dir build/release -L transcript -R "${1:-.}" --output-on-failure
