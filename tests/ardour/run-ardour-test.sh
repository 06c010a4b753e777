#!/usr/bin/env bash
# Loads the built bundle in a real DAW: Ardour's VST3 scanner, then a headless session
# (dummy audio backend, sine input) with the plug-in on a stereo track.
set -euo pipefail

bundle=${1:?usage: run-ardour-test.sh path/to/Quindra.vst3}
bundle=$(cd "$bundle" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

scanner=/usr/lib/ardour7/ardour-vst3-scanner
if [ ! -x "$scanner" ] || ! command -v ardour7-lua >/dev/null; then
    echo "Ardour 7 is not installed" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
unset DISPLAY

# Ardour trusts its scan cache only when the cache is newer than the library, in whole
# seconds: a bundle scanned in the second its build wrote it is later not instantiated.
# So the scan starts once that second has passed (a fresh cache in $HOME each run).
newest=$(find "$bundle" -exec stat -c %Y {} + | sort -n | tail -n 1)
for _ in $(seq 30); do
    [ "$(date +%s)" -gt "$newest" ] && break
    sleep 0.1
done
if [ "$(date +%s)" -le "$newest" ]; then
    echo "the bundle's files are dated in the future ($(date -d "@$newest"))" >&2
    exit 1
fi

echo "== scanning $bundle"
LD_LIBRARY_PATH=/usr/lib/ardour7 "$scanner" -f -v "$bundle" > "$work/scan.log" 2>&1 || { cat "$work/scan.log"; exit 1; }
grep -q "Found Plugin: Quindra" "$work/scan.log" || { cat "$work/scan.log"; echo "scanner did not find the plug-in" >&2; exit 1; }

echo "== running a session"
export VST3_PATH
VST3_PATH=$(dirname "$bundle")
export QUINDRA_SESSION_DIR="$work/session"
status=0
timeout 240 ardour7-lua "$here/session.lua" > "$work/session.log" 2>&1 || status=$?
grep -E "^(quindra|FAIL)" "$work/session.log" || true

if [ "$status" -ne 0 ] || ! grep -q "^quindra: ok" "$work/session.log"; then
    echo "---- session log" >&2
    grep -v '^\[Info\]' "$work/session.log" | tail -40 >&2
    exit 1
fi
