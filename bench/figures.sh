#!/usr/bin/env bash
# Every speed and memory figure of both programs in one run, each beside its goal:
# the benchmarks of build/bench/ on a virtual X display of their own (1024x768),
# first without a window manager, then the start-up of both programs once more with
# openbox, which maps windows later, as a desktop does. It ends with a table of
# every ratio and its goal, gathered from the benchmarks' own lines. Where the Windows
# build is there too (./windows.sh), the same figures of the Windows build under Wine
# (bench/windows-figures.sh) come last, their goals in the same table.
#   bench/figures.sh [build folder] [rounds] [Windows build folder]
#                    (default: build, 7, build-windows)
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--on-display" ]; then
    # Inside xvfb-run: $2 is "openbox" or "none", $3 the build folder, $4 the rounds.
    wm=""
    if [ "$2" = "openbox" ]; then
        openbox >/dev/null 2>&1 &
        wm=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    fi
    bench="$3/bench"
    run() { # NAME COMMAND...: the benchmark's lines, each goal line also kept for the table
        local name="$1"
        shift
        echo "--- $name"
        "$@" 2>&1 | tee -a "$FIGURES_LOG.$name" | sed 's/^/  /'
    }
    if [ "$2" = "openbox" ]; then
        run "with openbox: stmcourse start-up" "$bench/stmcourse_startup_bench" "$4"
        run "with openbox: alarmcourse start-up" "$bench/alarmcourse_startup_bench" "$4"
    else
        run "stmcourse start-up and memory" "$bench/stmcourse_startup_bench" "$4"
        run "alarmcourse start-up" "$bench/alarmcourse_startup_bench" "$4"
        run "alarmcourse document switch" "$bench/alarmcourse_document_bench" "$4"
        run "alarmcourse quiz switch" "$bench/alarmcourse_quiz_bench" "$4"
        run "stmcourse animations" "$bench/stmcourse_animation_bench" "$4"
        run "alarmcourse-results" "$bench/alarmcourse_results_bench" 10000 "$4"
    fi
    [ -n "$wm" ] && kill "$wm"
    exit 0
fi

build="$(cd "${1:-$root/build}" && pwd)" || exit 1
rounds="${2:-7}"
for program in xvfb-run xprop; do
    command -v "$program" >/dev/null || { echo "$program is missing (packages xvfb, x11-utils)" >&2; exit 1; }
done
FIGURES_LOG="$(mktemp -d)/figures"
export FIGURES_LOG
screen="-screen 0 1024x768x24"
echo "=== without a window manager ==="
xvfb-run -a -s "$screen" "$0" --on-display none "$build" "$rounds"
echo
echo "=== with a window manager (openbox) ==="
if command -v openbox >/dev/null; then
    xvfb-run -a -s "$screen" "$0" --on-display openbox "$build" "$rounds"
else
    echo "openbox is not installed (apt-get install openbox): these figures are left out"
fi
echo
windows="${3:-$root/build-windows}"
if [ -e "$windows/bench/switch_screens.exe" ] && [ -e "$build/bench/windows_switch_bench" ]; then
    "$root/bench/windows-figures.sh" "$build" "$windows" "$rounds"
else
    echo "=== the Windows build: left out (./windows.sh builds it into $windows) ==="
fi
echo
echo "=== every goal ==="
for log in "$FIGURES_LOG".*; do
    [ -e "$log" ] || continue
    name="${log#"$FIGURES_LOG".}"
    grep -E 'goal|: (met|NOT MET)$' "$log" | sed "s/^ */$name: /"
done
missed="$(cat "$FIGURES_LOG".* 2>/dev/null | grep -c 'NOT MET')"
echo "goals not met: $missed"
rm -rf "$(dirname "$FIGURES_LOG")"
