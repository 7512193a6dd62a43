#!/bin/sh
# Regenerates the figures shown in docs/figures.md: cool and psychro run with
# --figures on the answers of transcript cases, and the figures of interest
# are copied here under names that say what they show.
#
#   docs/figures/make_figures.sh [BIN]
#
# BIN is the folder of the built programs (default: build/release/bin of the
# checkout; build them first with cmake --preset release && cmake --build
# --preset release).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=${1:-$root/build/release/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# figure PROGRAM CASE FIGURE NAME: the FIGURE that PROGRAM writes on the
# answers of tests/PROGRAM/CASE.in, kept here as NAME.
figure() {
    mkdir -p "$work/$2"
    (cd "$work/$2" && LC_ALL=C.UTF-8 "$bin/$1" --figures figures <"$root/tests/$1/$2.in" >/dev/null)
    cp "$work/$2/figures/$3" "$here/$4"
    echo "docs/figures/$4  ($1, tests/$1/$2.in, $3)"
}

figure cool counterflow_mechanical_modify run-02-merkel.svg merkel-mechanical-draft.svg
figure cool counterflow_mechanical_modify run-02-demand.svg demand-mechanical-draft.svg
figure cool counterflow_mechanical_modify run-02-performance.svg performance-mechanical-draft.svg
figure cool counterflow_natural_flat_sheet run-01-demand.svg demand-natural-draft.svg
figure cool crossflow_worked_packing6 run-01-crossflow.svg crossflow-rating.svg
figure psychro worked_state chart.svg psychrometric-chart.svg
