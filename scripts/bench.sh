#!/usr/bin/env bash
# Builds the benchmarks in the Release build and runs them; arguments go to Google Benchmark.
set -euo pipefail
. "$(dirname "$0")/common.sh" --no-test-packages

build_release QuindraBench
"$release_build_dir/bench/QuindraBench" "$@"
