#!/usr/bin/env bash
# Instructions per sample frame of the engine benchmarks, counted by callgrind (steady on a
# shared machine, unlike wall times). Only the timed blocks are counted (the benchmark's
# measuredBlock calls), over a fixed number of them.
#
# Usage: scripts/instructions.sh [benchmark binary] [benchmark filter regex]
#   default binary: ${QUINDRA_RELEASE_BUILD_DIR:-build-release}/bench/QuindraBench (the Release build,
#   see scripts/bench.sh); default filter: every processBlock and presetChange case.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

binary=${1:-${QUINDRA_RELEASE_BUILD_DIR:-build-release}/bench/QuindraBench}
filter=${2:-'^(processBlock|presetChange)/'}
blocks=${QUINDRA_INSTRUCTION_BLOCKS:-40}

command -v valgrind > /dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$binary" ] || { echo "no benchmark binary at $binary (build the QuindraBench target first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-48s %12s\n' case instr/frame

QUINDRA_BENCH_ITERATIONS=$blocks "$binary" --benchmark_list_tests --benchmark_filter="$filter" | while read -r name; do
    # Frames per block: a case's block-size argument (a path element of digits only), else 512.
    frames=512
    if [[ $name =~ /([0-9]+)(/|$) ]]; then
        frames=${BASH_REMATCH[1]}
    fi

    out="$work/callgrind.out"
    QUINDRA_BENCH_ITERATIONS=$blocks valgrind --tool=callgrind --callgrind-out-file="$out" \
        --collect-atstart=no --toggle-collect='*measuredBlock*' \
        "$binary" --benchmark_filter="^${name}\$" < /dev/null > /dev/null 2>&1

    total=$(callgrind_annotate "$out" 2> /dev/null | awk '/PROGRAM TOTALS/ { gsub (",", "", $1); print $1; exit }')
    awk -v name="${name%%/iterations:*}" -v total="$total" -v blocks="$blocks" -v frames="$frames" \
        'BEGIN { printf "%-48s %12.1f\n", name, total / (blocks * frames) }'
    rm -f "$out"
done
