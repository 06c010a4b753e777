#!/usr/bin/env bash
# Builds the benchmarks in the Release build and runs them; arguments go to Google Benchmark.
# The open window's idle cost is measured through the Release bundle on a private X display
# (Xvfb with openbox, from the test packages), whether or not a display is set.
set -euo pipefail
. "$(dirname "$0")/common.sh"

build_release QuindraBench QuindraHostBench
"$release_build_dir/bench/QuindraBench" "$@"
QUINDRA_VST3_BUNDLE="$release_bundle" bash tests/support/with-display.sh --timeout 120 -- \
    "$release_build_dir/bench/QuindraHostBench_artefacts/Release/QuindraHostBench" "$@"
