#!/usr/bin/env bash
# A build folder follows its JUCE tree to another path, as another QUINDRA_JUCE_DIR or
# QUINDRA_CACHE, or a patch that renames the fetched tree, moves it: configure, move the tree,
# configure again. The second configure is where JUCE's juceaide build used to fail ("does not
# match the source ... used to generate cache"); cmake/JuceTreeChange.cmake mends it.
# Usage: juce-tree-moves.sh <project source> <JUCE tree> <scratch folder, removed afterwards>
set -euo pipefail

source_dir=${1:?usage: juce-tree-moves.sh <project source> <JUCE tree> <scratch folder>}
tree=$(cd "${2:?no JUCE tree}" && pwd -P)
work=${3:?no scratch folder}

rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

configure() {
    local log="$work/$1.log"
    if ! cmake -S "$source_dir" -B "$work/build" -DQUINDRA_JUCE_DIR="$2" \
            -DQUINDRA_BUILD_TESTS=OFF -DQUINDRA_BUILD_BENCHMARKS=OFF > "$log" 2>&1; then
        tail -n 30 "$log" >&2
        fail "the $1 configure failed"
    fi
}

configure first "$tree"

# The same tree at another path, and an object that the old tree's modules left in a target.
moved="$work/moved-juce"
cp -a "$tree" "$moved"
old_objects="$work/build/plugin/CMakeFiles/Quindra.dir$tree/modules/juce_core"
mkdir -p "$old_objects"
touch "$old_objects/juce_core.cpp.o"

configure second "$moved"

grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$moved" "$work/build/JUCE/tools/CMakeCache.txt" \
    || fail "juceaide was not configured from the moved tree"
[ ! -e "$old_objects" ] || fail "the old tree's objects were left in the build folder"
echo "the build folder followed its JUCE tree from $tree to $moved"
