#!/bin/sh
# Screenshots of the two programs for their AppStream metadata, taken on the X
# server that xvfb-run starts (1024x768): the splash and the main window of
# stmcourse, the title page of alarmcourse. Each program is started by its
# launcher, with a home folder of its own.
#   xvfb-run -a -s '-screen 0 1024x768x24' sh screenshots.sh OUTDIR STMCOURSE ALARMCOURSE
set -u
if [ $# -ne 3 ]; then
    echo "usage: screenshots.sh OUTDIR STMCOURSE_LAUNCHER ALARMCOURSE_LAUNCHER" >&2
    exit 2
fi
out=$1
mkdir -p -- "$out" || exit 1
home=$(mktemp -d) || exit 1
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf -- "$home"
}
trap cleanup EXIT
export HOME="$home" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME WAYLAND_DISPLAY

# Waits at most $2 seconds of the clock for a window titled $1 to be shown; when none
# is, says so with what the program wrote ($3). The bounds are generous: on a loaded
# machine the lab's web engine takes its time.
wait_window() {
    deadline=$(($(date +%s) + $2))
    while [ "$(date +%s)" -le "$deadline" ]; do
        xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
        sleep 0.1
    done
    echo "screenshots: no window \"$1\" was shown within $2 s; the program wrote:" >&2
    cat "$3" >&2
    return 1
}

# A picture of the screen, once the window has had $2 seconds to settle.
shot() {
    sleep "$2"
    import -window root "$out/$1.png" || exit 1
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

"$2" >"$home/stmcourse.log" 2>&1 &
pid=$!
wait_window zastavka 120 "$home/stmcourse.log" || exit 1
shot stmcourse-splash 1
wait_window "Формирование синхронного транспортного модуля STM-1" 120 "$home/stmcourse.log" ||
    exit 1
shot stmcourse-main 1
stop

"$3" >"$home/alarmcourse.log" 2>&1 &
pid=$!
wait_window "Лабораторная" 240 "$home/alarmcourse.log" || exit 1
shot alarmcourse-title 3
stop
