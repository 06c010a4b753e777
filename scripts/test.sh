#!/usr/bin/env bash
# Installs the dependencies, builds the plug-in and its tests (Debug, so JUCE's
# assertions are live) and the Release build users install, and runs every test:
# the bundle tests and Ardour on both bundles, the engine-versus-reference test in both.
set -euo pipefail
. "$(dirname "$0")/common.sh"

build_release Quindra_VST3 QuindraTests

build_dir=${QUINDRA_TEST_BUILD_DIR:-build}
configure "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQUINDRA_RELEASE_BUILD_DIR="$release_build_dir"
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && env -u DISPLAY ctest --output-on-failure -j "$jobs")
