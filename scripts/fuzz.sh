#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer over the
# whole build, lld) and runs each one for a fixed time on seeds made from real saved states and
# preset files. Usage: scripts/fuzz.sh [seconds per target]; default 15, 75 s for the five targets.
# The corpora grow in the build folder, so a later, longer run goes on from there.
set -euo pipefail
. "$(dirname "$0")/common.sh"

seconds=${1:-${QUINDRA_FUZZ_SECONDS:-15}}
build_dir=${QUINDRA_FUZZ_BUILD_DIR:-build-fuzz}

# Each target's corpus name (also its folder in fuzz/fixtures/) and its program.
targets=(
    host-state:QuindraFuzzHostState
    preset-import:QuindraFuzzPresetImport
    topology-text:QuindraFuzzTopologyText
    xml-guard:QuindraFuzzXmlGuard
    sequence:QuindraFuzzSequence
)

configure_sanitized "$build_dir" "-fsanitize=fuzzer-no-link" "" \
    -DQUINDRA_BUILD_TESTS=OFF -DQUINDRA_BUILD_BENCHMARKS=OFF -DQUINDRA_BUILD_FUZZERS=ON
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]#*:}" QuindraFuzzSeeds

fuzz_dir="$build_dir/fuzz"
rm -rf "$fuzz_dir/seeds" "$fuzz_dir/artifacts" "$fuzz_dir/tmp"
# The targets' private homes and the files they import go in the build folder, so even a run that
# crashes leaves nothing outside it; a clean run removes its own.
mkdir -p "$fuzz_dir/tmp"
export TMPDIR
TMPDIR=$(cd "$fuzz_dir/tmp" && pwd)
"$fuzz_dir/QuindraFuzzSeeds" "$fuzz_dir/seeds"

status=0
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    exe=${entry#*:}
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
