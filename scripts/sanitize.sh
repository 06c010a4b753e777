#!/usr/bin/env bash
# Builds the plug-in and its unit and bundle tests with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them. Ardour cannot load a sanitized bundle, so its test
# runs in the normal build only, as does the check of the configure itself (Setup.*).
set -euo pipefail
. "$(dirname "$0")/common.sh"

build_dir=${QUINDRA_SANITIZE_BUILD_DIR:-build-sanitize}

# The sanitizer runtime is shared: the bundle is a module that JUCE links with --no-undefined,
# and the bundle and the test programs that load it must use one runtime.
configure_sanitized "$build_dir" "-shared-libasan" "-shared-libasan -Wl,-rpath,$(clang-14 -print-runtime-dir)" \
    -DQUINDRA_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && env -u DISPLAY ctest --output-on-failure -j "$jobs" -E '^(Ardour|Setup)\.')
