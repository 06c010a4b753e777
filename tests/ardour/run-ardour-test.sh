#!/usr/bin/env bash
# Loads the built bundle in a real DAW: Ardour's VST3 scanner, then a headless session
# (dummy audio backend, sine input) that runs a check script with the plug-in on a track.
# Usage: run-ardour-test.sh path/to/Quindra.vst3 [check script, default session.lua]
# A check script loads QuindraSession.lua (the shared session helpers) and prints
# "quindra: ok" last when it passed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bundle=${1:?usage: run-ardour-test.sh path/to/Quindra.vst3 [check script]}
bundle=$(cd "$bundle" && pwd)
script=${2:-$here/session.lua}

scanner=/usr/lib/ardour7/ardour-vst3-scanner
if [ ! -x "$scanner" ] || ! command -v ardour7-lua >/dev/null; then
    echo "Ardour 7 is not installed" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Ardour's configuration, caches (its plug-in scan cache among them) and data all start
# afresh inside the work folder, whatever the caller's XDG folders are.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"
# No display, and none to find: with DISPLAY unset the plug-in (JUCE) would try :0, where a
# window test's private Xvfb may be listening, and die when that server stops.
export DISPLAY=none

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

echo "== running $(basename "$script")"
export VST3_PATH
VST3_PATH=$(dirname "$bundle")
export QUINDRA_SESSION_DIR="$work/session"
export QUINDRA_ARDOUR_SUPPORT="$here/QuindraSession.lua"
status=0
timeout 240 ardour7-lua "$script" > "$work/session.log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || [ "$(grep -E '^(quindra|FAIL)' "$work/session.log" | tail -n 1)" != "quindra: ok" ]; then
    echo "---- session log (exit status $status), the check's own lines last" >&2
    grep -v -E '^(\[Info\]|quindra: |FAIL: )' "$work/session.log" | tail -40 >&2
    grep -E "^(quindra|FAIL)" "$work/session.log" >&2 || echo "FAIL: the session printed no result" >&2
    exit 1
fi
grep -E "^quindra" "$work/session.log"
