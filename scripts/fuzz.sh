#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer over the
# whole build, lld) and runs each one for a fixed time on seeds made from real saved states and
# preset files. Usage: scripts/fuzz.sh [seconds per target]; default 15, 75 s for the five targets.
# The corpora grow in the build folder, so a later, longer run goes on from there.
set -euo pipefail
. "$(dirname "$0")/common.sh"

seconds=${1:-${QUINDRA_FUZZ_SECONDS:-15}}
build_dir=${QUINDRA_FUZZ_BUILD_DIR:-build-fuzz}

# A build folder made with another JUCE tree (the tree's name changes with the patch set)
# cannot be reconfigured in place.
if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -qxF "QUINDRA_JUCE_DIR:PATH=$juce_dir" "$build_dir/CMakeCache.txt"; then
    rm -rf "$build_dir"
fi
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"

# JUCE's singletons and the targets' static processors live until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQUINDRA_JUCE_DIR="$juce_dir" \
      -DQUINDRA_BUILD_TESTS=OFF -DQUINDRA_BUILD_BENCHMARKS=OFF -DQUINDRA_BUILD_FUZZERS=ON \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
      -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" -DCMAKE_SHARED_LINKER_FLAGS="-fuse-ld=lld" -DCMAKE_MODULE_LINKER_FLAGS="-fuse-ld=lld"
cmake --build "$build_dir" -j "$jobs" --target QuindraFuzzHostState QuindraFuzzPresetImport QuindraFuzzTopologyText QuindraFuzzXmlGuard QuindraFuzzSequence QuindraFuzzSeeds

fuzz_dir="$build_dir/fuzz"
rm -rf "$fuzz_dir/seeds" "$fuzz_dir/artifacts"
"$fuzz_dir/QuindraFuzzSeeds" "$fuzz_dir/seeds"

status=0
for target in host-state preset-import topology-text xml-guard sequence; do
    case $target in
        host-state) exe=QuindraFuzzHostState ;;
        preset-import) exe=QuindraFuzzPresetImport ;;
        topology-text) exe=QuindraFuzzTopologyText ;;
        xml-guard) exe=QuindraFuzzXmlGuard ;;
        sequence) exe=QuindraFuzzSequence ;;
    esac
    corpus="$fuzz_dir/corpus/$target"
    artifacts="$fuzz_dir/artifacts/$target/"
    mkdir -p "$corpus" "$artifacts"
    echo "fuzz: $target for $seconds s" >&2
    # -timeout turns a hang into a failure; fixtures/ holds the inputs that once broke a rule.
    if ! "$fuzz_dir/$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
            -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$artifacts" \
            "$corpus" "$fuzz_dir/seeds/$target" "fuzz/fixtures/$target" 2> "$fuzz_dir/$target.log"; then
        tail -n 60 "$fuzz_dir/$target.log" >&2
        echo "fuzz: $target found a failure; inputs are in $artifacts" >&2
        status=1
    else
        grep -E "^stat::number_of_executed_units|^Done" "$fuzz_dir/$target.log" >&2 || true
    fi
done

exit $status
