#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

juce_dir=$(QUINDRA_SKIP_TEST_PACKAGES=1 bash scripts/setup.sh | tail -n 1)
build_dir=${QUINDRA_BENCH_BUILD_DIR:-build-bench}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUINDRA_JUCE_DIR="$juce_dir" -DQUINDRA_BUILD_TESTS=OFF
cmake --build "$build_dir" --target QuindraBench -j "$jobs"
"$build_dir/bench/QuindraBench" "$@"
