#!/usr/bin/env bash
# Builds the plug-in and its unit and bundle tests with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (linked with lld: GNU ld takes far longer on the sanitized bundle)
# and runs them. Ardour cannot load a sanitized bundle, so its test runs in the normal build only.
set -euo pipefail
. "$(dirname "$0")/common.sh"

build_dir=${QUINDRA_SANITIZE_BUILD_DIR:-build-sanitize}

# A build folder made with another JUCE tree (the tree's name changes with the patch set)
# cannot be reconfigured in place.
if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -qxF "QUINDRA_JUCE_DIR:PATH=$juce_dir" "$build_dir/CMakeCache.txt"; then
    rm -rf "$build_dir"
fi
# The sanitizer runtime is shared: the bundle is a module that JUCE links with --no-undefined,
# and the bundle and the test programs that load it must use one runtime.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -shared-libasan"
link="-fuse-ld=lld -shared-libasan -Wl,-rpath,$(clang-14 -print-runtime-dir)"

# JUCE's singletons live until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQUINDRA_JUCE_DIR="$juce_dir" -DQUINDRA_BUILD_BENCHMARKS=OFF \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
      -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" -DCMAKE_MODULE_LINKER_FLAGS="$link"
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && env -u DISPLAY ctest --output-on-failure -j "$jobs" -E '^Ardour\.')
