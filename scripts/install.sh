#!/usr/bin/env bash
# Installs the build dependencies, builds the plug-in in Release and copies
# Quindra.vst3 into ~/.vst3.
set -euo pipefail
. "$(dirname "$0")/common.sh" --no-test-packages

build_release Quindra_VST3

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Quindra.vst3"
cp -R "$release_bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Quindra.vst3"
