#!/usr/bin/env bash
# Installs the build dependencies, builds the plug-in in Release and copies
# Quindra.vst3 into ~/.vst3.
set -euo pipefail
. "$(dirname "$0")/common.sh" --no-test-packages

build_dir=${QUINDRA_RELEASE_BUILD_DIR:-build-release}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUINDRA_JUCE_DIR="$juce_dir" \
      -DQUINDRA_BUILD_TESTS=OFF -DQUINDRA_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target Quindra_VST3 -j "$jobs"

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Quindra.vst3"
cp -R "$build_dir/plugin/Quindra_artefacts/Release/VST3/Quindra.vst3" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Quindra.vst3"
