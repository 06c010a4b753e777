#!/usr/bin/env bash
# Installs the build dependencies, builds the plug-in in Release and copies
# Quindra.vst3 into ~/.vst3.
set -euo pipefail
cd "$(dirname "$0")/.."

juce_dir=$(QUINDRA_SKIP_TEST_PACKAGES=1 bash scripts/setup.sh | tail -n 1)
build_dir=${QUINDRA_RELEASE_BUILD_DIR:-build-release}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUINDRA_JUCE_DIR="$juce_dir" \
      -DQUINDRA_BUILD_TESTS=OFF -DQUINDRA_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target Quindra_VST3 -j "$jobs"

bundle="$build_dir/plugin/Quindra_artefacts/Release/VST3/Quindra.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Quindra.vst3"
cp -R "$bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Quindra.vst3"
