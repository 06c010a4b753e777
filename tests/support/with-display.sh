#!/usr/bin/env bash
# Runs a command on a private X display: starts Xvfb on a free display number, puts openbox
# on it (plug-in windows expect a window manager), runs the command with DISPLAY set and
# always stops both again, also when the command fails, hangs or is killed.
#
# Usage: tests/support/with-display.sh [--timeout SECONDS] -- command [args...]
#   --timeout    the command is stopped after this many seconds (default 240) and the
#                script then fails with 124, so a hang fails instead of sticking
set -uo pipefail

usage() { echo "usage: $0 [--timeout SECONDS] -- command [args...]" >&2; exit 2; }

[ $# -ge 2 ] || usage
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

case "$limit" in *[!0-9]*) usage ;; esac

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

# Xvfb picks a free display number itself (-displayfd) and writes it once it accepts
# connections; picking the number here could race another run for the same one.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
    3>"$log_dir/display" >"$log_dir/xvfb.log" 2>&1 &
xvfb_pid=$!

display=""
for _ in $(seq 1 200); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    # read fails until the number's line is complete
    if IFS= read -r n < "$log_dir/display" && [ -n "$n" ]; then display=":$n"; break; fi
    sleep 0.05
done

if [ -z "$display" ]; then
    echo "with-display: Xvfb did not start" >&2
    cat "$log_dir/xvfb.log" >&2 2>/dev/null
    exit 1
fi

export DISPLAY=$display

# openbox keeps its log and session files, and fontconfig its font cache, under the cache
# folder: here one inside the log folder, removed with it. The command gets the same one
# unless the caller named its own.
XDG_CACHE_HOME="$log_dir/cache" openbox >"$log_dir/openbox.log" 2>&1 &
openbox_pid=$!
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$log_dir/cache}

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
