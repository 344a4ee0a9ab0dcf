#!/usr/bin/env bash
# Runs the start-up benchmarks of both programs twice, each time on a virtual X
# display of its own: without a window manager, then with openbox (which maps
# windows as a desktop does, later than the bare X server).
#   bench/startup-benches.sh [build folder] [runs]     (default: build, 7)
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--on-display" ]; then
    # Inside xvfb-run: $2 is "openbox" or "none", $3 the build folder, $4 the runs.
    wm=""
    if [ "$2" = "openbox" ]; then
        openbox >/dev/null 2>&1 &
        wm=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    fi
    "$3/bench/stmcourse_startup_bench" "$4"
    echo
    "$3/bench/alarmcourse_startup_bench" "$4"
    [ -n "$wm" ] && kill "$wm"
    exit 0
fi

build="$(cd "${1:-$root/build}" && pwd)" || exit 1
runs="${2:-7}"
for program in xvfb-run xprop; do
    command -v "$program" >/dev/null || { echo "$program is missing (packages xvfb, x11-utils)" >&2; exit 1; }
done
screen="-screen 0 1024x768x24"
echo "=== without a window manager ==="
xvfb-run -a -s "$screen" "$0" --on-display none "$build" "$runs"
echo
echo "=== with a window manager (openbox) ==="
if command -v openbox >/dev/null; then
    xvfb-run -a -s "$screen" "$0" --on-display openbox "$build" "$runs"
else
    echo "openbox is not installed (apt-get install openbox): these figures are left out"
fi
