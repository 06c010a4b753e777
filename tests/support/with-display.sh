#!/usr/bin/env bash
# Runs a command on a private X display: starts Xvfb on the first free display number in a
# range, puts openbox on it (plug-in windows expect a window manager), runs the command with
# DISPLAY set and always stops both again, also when the command fails, hangs or is killed.
#
# Usage: tests/support/with-display.sh FIRST LAST [--timeout SECONDS] -- command [args...]
#   FIRST..LAST  display numbers to try, e.g. 41 49
#   --timeout    the command is stopped after this many seconds (default 240) and the
#                script then fails with 124, so a hang fails instead of sticking
set -uo pipefail

usage() { echo "usage: $0 FIRST LAST [--timeout SECONDS] -- command [args...]" >&2; exit 2; }

[ $# -ge 4 ] || usage
first=$1
last=$2
shift 2
limit=240

while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    case "$1" in
        --timeout) [ $# -ge 2 ] || usage; limit=$2; shift 2 ;;
        *) usage ;;
    esac
done

[ "${1:-}" = "--" ] || usage
shift
[ $# -gt 0 ] || usage

case "$first$last$limit" in *[!0-9]*) usage ;; esac

xvfb_pid=""
openbox_pid=""
log_dir=$(mktemp -d "${TMPDIR:-/tmp}/with-display.XXXXXX")

cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$log_dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A display is free when neither its lock file nor its socket exists. Two runs may still race
# for one number: Xvfb then refuses to start and the next number is tried.
display=""
for n in $(seq "$first" "$last"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue

    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$log_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!

    for _ in $(seq 1 100); do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
        if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then display=":$n"; break; fi
        sleep 0.05
    done

    [ -n "$display" ] && break

    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done

if [ -z "$display" ]; then
    echo "with-display: no free X display in :$first..:$last" >&2
    cat "$log_dir/xvfb.log" >&2 2>/dev/null
    exit 1
fi

export DISPLAY=$display

openbox >"$log_dir/openbox.log" 2>&1 &
openbox_pid=$!

# openbox takes over the root window's _NET_SUPPORTING_WM_CHECK once it manages the screen.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

timeout --kill-after=5 "$limit" "$@"
status=$?

if [ $status -eq 124 ]; then
    echo "with-display: '$*' did not finish within $limit s" >&2
fi

exit $status
