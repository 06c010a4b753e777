#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; arguments go to Google Benchmark.
set -euo pipefail
. "$(dirname "$0")/common.sh" --no-test-packages

build_dir=${QUINDRA_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUINDRA_JUCE_DIR="$juce_dir" -DQUINDRA_BUILD_TESTS=OFF
cmake --build "$build_dir" --target QuindraBench -j "$jobs"
"$build_dir/bench/QuindraBench" "$@"
