#!/usr/bin/env bash
# Installs the dependencies, builds the plug-in and its tests (Debug, so JUCE's
# assertions are live) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

juce_dir=$(bash scripts/setup.sh | tail -n 1)
build_dir=${QUINDRA_TEST_BUILD_DIR:-build}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQUINDRA_JUCE_DIR="$juce_dir"
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && env -u DISPLAY ctest --output-on-failure -j "$jobs")
