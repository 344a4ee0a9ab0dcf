#!/usr/bin/env bash
# Builds the project for running (Release, into build-release/) and starts one of
# the two programs from its run directory, build-release/run/<program>/, where its
# content files lie beside it.
#   ./run.sh stmcourse
#   ./run.sh alarmcourse
set -u
source "$(dirname "$0")/scripts/common.sh"

program="${1:-}"
case "$program" in
stmcourse | alarmcourse) ;;
*)
    echo "usage: ./run.sh stmcourse|alarmcourse" >&2
    exit 2
    ;;
esac
shift

BUILD_DIR="${BUILD_DIR:-$RUN_BUILD_DIR}"
install_packages || exit 1
build_project "$BUILD_DIR" Release || exit 1

run_dir="$BUILD_DIR/run/$program"
if [ ! -x "$run_dir/$program" ]; then
    echo "The build did not lay out $run_dir/$program." >&2
    exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no graphical display here (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "The program is built in $run_dir." >&2
    echo "To run it on a virtual display, use:" >&2
    echo "    xvfb-run -a -s '-screen 0 1024x768x24' ./run.sh $program" >&2
    exit 3
fi

cd "$run_dir" || exit 1
exec "./$program" "$@"
