#!/usr/bin/env bash
# Every figure of the Windows build under Wine in one run, each beside its goal: the
# start-up and memory of both programs and the lab's quiz and document switches, each
# against a bare program built for Windows under the same Wine, on a virtual X display
# of their own (1024x768, no window manager). It ends with the table of the ratios.
#   bench/windows-figures.sh [build folder] [Windows build folder] [rounds]
#                            (default: build, build-windows, 5)
# Needs ./test.sh's build (the benchmarks of this machine) and ./windows.sh's (the
# programs for Windows); the Wine prefix is the Windows tests' (made when missing).
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--on-display" ]; then
    # Inside xvfb-run: $2 the build folder, $3 the Windows build folder, $4 the rounds.
    bench="$2/bench"
    dist="$(ls -d "$3"/dist/sdhcourse-*-windows-x64 | head -n 1)"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making the Wine prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1
    fi
    wineserver -p
    wineboot >/dev/null 2>&1 </dev/null
    run() { # NAME COMMAND...: the benchmark's lines, each goal line also kept for the table
        local name="$1"
        shift
        echo "--- $name"
        "$@" 2>&1 | tee -a "$FIGURES_LOG.$name" | sed 's/^/  /'
    }
    run "Windows start-up and memory" "$bench/windows_startup_bench" "$dist" \
        "$3/bench/bare_window.exe" "$4"
    wineserver -p
    wineboot >/dev/null 2>&1 </dev/null
    run "Windows switches" "$bench/windows_switch_bench" "$dist" "$3/bench/switch_screens.exe" "$4"
    wineserver -k
    exit 0
fi

build="$(cd "${1:-$root/build}" && pwd)" || exit 1
windows="$(cd "${2:-$root/build-windows}" && pwd)" || exit 1
rounds="${3:-5}"
for program in xvfb-run wine wineserver; do
    command -v "$program" >/dev/null || { echo "$program is missing (packages xvfb, wine)" >&2; exit 1; }
done
for file in "$build/bench/windows_startup_bench" "$build/bench/windows_switch_bench" \
    "$windows/bench/bare_window.exe" "$windows/bench/switch_screens.exe"; do
    [ -e "$file" ] || { echo "$file is missing: run ./test.sh and ./windows.sh first" >&2; exit 1; }
done
ls -d "$windows"/dist/sdhcourse-*-windows-x64 >/dev/null 2>&1 ||
    { echo "$windows/dist has no Windows folder: run ./windows.sh first" >&2; exit 1; }
FIGURES_LOG="$(mktemp -d)/figures"
export FIGURES_LOG
export WINEPREFIX="${WINEPREFIX:-$windows/wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
echo "=== the Windows build under Wine (no window manager) ==="
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$build" "$windows" "$rounds"
echo
echo "=== every goal of the Windows build ==="
for log in "$FIGURES_LOG".*; do
    [ -e "$log" ] || continue
    name="${log#"$FIGURES_LOG".}"
    grep -E 'goal' "$log" | sed "s/^ */$name: /"
done
missed="$(cat "$FIGURES_LOG".* 2>/dev/null | grep -c 'NOT MET')"
echo "goals of the Windows build not met: $missed"
rm -rf "$(dirname "$FIGURES_LOG")"
