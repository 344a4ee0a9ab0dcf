#!/usr/bin/env bash
# The monkey run: starts each program from a copy of its run directory on a virtual X
# server with a window manager (openbox) and sends it random events: clicks anywhere
# (any button, double clicks, drags, the wheel), keys (Escape, Enter, Tab, F1, arrows,
# Alt and Ctrl combinations) and typed text in Latin and Cyrillic letters. A program that
# exits with status 0 (by its own exit confirmation or its close button) is started
# again; one that exits otherwise has crashed and is started again too. Every 20 events
# it must answer the window manager's ping within 10 s, or it counts as hung and is
# killed and started again. At the end it reports per program the events sent, the
# restarts, crashes and hangs, and the memory of the longest-lived instance (the program
# and its helper processes) at its start, its peak and its end.
#
#   scripts/monkey.sh [-n EVENTS] [-s SEED] [-d DISPLAY] [-b BUILD_DIR] [PROGRAM...]
#
# Defaults: 10000 events per program, seed 1, display :99, build/, both programs. The
# programs must be built (./run.sh or ./test.sh); what the run needs besides is in
# scripts/packages-monkey.txt and installed when missing. Logs and the event lists stay
# in the work folder that the report names.
set -u
source "$(dirname "$0")/common.sh"

events=10000
seed=1
display=":99"
build="${BUILD_DIR:-$TEST_BUILD_DIR}"
while getopts "n:s:d:b:" option; do
    case "$option" in
    n) events="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    d) display="$OPTARG" ;;
    b) build="$(cd "$OPTARG" && pwd)" ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(stmcourse alarmcourse)

install_packages "$ROOT_DIR/scripts/packages-monkey.txt" || exit 1
for tool in Xvfb openbox xdotool cc; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "monkey: $tool is not installed" >&2
        exit 1
    fi
done
for program in "${programs[@]}"; do
    if [ ! -x "$build/run/$program/$program" ]; then
        echo "monkey: $build/run/$program/$program is not built" >&2
        exit 1
    fi
done

# For the sanitizer build (-b build-sanitize): memory errors end a program and count as
# crashes; leaks at exit do not, and the web engine's own mismatched deletes, which it
# makes when a page closes, are not checked.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:halt_on_error=1:new_delete_type_mismatch=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

work="$(mktemp -d "${TMPDIR:-/tmp}/course-monkey.XXXXXX")"
cc -O2 -o "$work/xping" "$ROOT_DIR/scripts/monkey/xping.c" -lX11 || exit 1
export DISPLAY="$display"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
openbox --config-file "$ROOT_DIR/scripts/monkey/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
sleep 1

program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill -KILL -- "-$program_pid" 2>/dev/null
    kill_viewers
    kill "$openbox_pid" "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# The manual's viewers and whatever else the programs started from the work folder.
kill_viewers() {
    local pid
    for pid in $(ps -eo pid=,args= | grep -F "$work/" | grep -v -e grep -e xping | awk '{print $1}'); do
        [ "$pid" != "$program_pid" ] && [ "$pid" != "$$" ] && kill -KILL "$pid" 2>/dev/null
    done
}

# Resident memory in kB of a process and all its descendants.
tree_rss() {
    local total=0 pid rss
    for pid in $(descendants "$1"); do
        rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)"
        total=$((total + ${rss:-0}))
    done
    echo "$total"
}
descendants() {
    local child
    echo "$1"
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendants "$child"
    done
}

alive() {
    local state
    state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)"
    [ -n "$state" ] && [ "$state" != "Z" ]
}

start_program() {
    cd "$work/run-$program" || exit 1
    if [ "$(id -u)" -eq 0 ]; then
        export QTWEBENGINE_DISABLE_SANDBOX=1
    fi
    setsid "./$program" >>"$work/$program.log" 2>&1 &
    program_pid=$!
    cd "$ROOT_DIR" || exit 1
    instance_events=0
    for _ in $(seq 300); do
        xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1 && break
        sleep 0.1
    done
    # stmcourse shows its splash for ten seconds before the main window.
    [ "$program" = stmcourse ] && sleep 11 || sleep 4
    instance_start_rss="$(tree_rss "$program_pid")"
    instance_peak_rss="$instance_start_rss"
    instance_last_rss="$instance_start_rss"
}

# Notes the instance that ends (its memory as last measured); the longest-lived one is
# reported.
end_instance() {
    local end_rss="$instance_last_rss"
    if [ "$instance_events" -ge "$longest_events" ]; then
        longest_events="$instance_events"
        longest="$instance_start_rss $instance_peak_rss $end_rss"
    fi
}

restore_iconified() {
    local window
    for window in $(xdotool search --pid "$program_pid" 2>/dev/null); do
        if xprop -id "$window" WM_STATE 2>/dev/null | grep -q "Iconic"; then
            xdotool windowactivate "$window" 2>/dev/null
        fi
    done
}

# Whether the program answers: one of its visible windows replies to a ping.
answers() {
    local window
    local windows
    windows="$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 3)"
    [ -z "$windows" ] && return 0 # nothing on screen to ask (the splash is being closed)
    for window in $windows; do
        "$work/xping" "$window" 10000 && return 0
    done
    return 1
}

check() {
    if ! alive "$program_pid"; then
        wait "$program_pid"
        local status=$?
        end_instance
        if [ "$status" -eq 0 ]; then
            restarts=$((restarts + 1))
        else
            crashes=$((crashes + 1))
            echo "=== $program exited with status $status after event $sent" >>"$work/crashes.log"
            tail -n 40 "$work/$program.log" >>"$work/crashes.log"
        fi
        kill_viewers
        start_program
        return
    fi
    restore_iconified
    if ! answers; then
        hangs=$((hangs + 1))
        echo "=== $program did not answer within 10 s after event $sent" >>"$work/crashes.log"
        end_instance
        kill -KILL -- "-$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
        start_program
        return
    fi
    instance_last_rss="$(tree_rss "$program_pid")"
    [ "$instance_last_rss" -gt "$instance_peak_rss" ] && instance_peak_rss="$instance_last_rss"
    kill_viewers
}

texts=("Иванов" "Петров-Водкин" "ТК11" "Ёлкин" "VC-12" "625" "0x1F" "\$7F" "3" "8" "9" "0"
    " " "a" "Щ" "STM-1 AU-4" "1234567890" "абвгдеёжзийклмнопрстуфхцчшщъыьэюя" "'x'," "№")
keys=(Escape Return KP_Enter Tab shift+Tab F1 F1 space Up Down Left Right Home End BackSpace
    Delete Prior Next Insert shift+Insert Menu F10)
combos=(alt+F4 alt+Tab alt+f alt+Down alt+Return alt+space alt+Cyrillic_ie alt+Cyrillic_ef
    alt+1 alt+F1 ctrl+v ctrl+c ctrl+x ctrl+a ctrl+z ctrl+shift+z ctrl+w ctrl+q ctrl+Tab)

# One random event; the list of events sent is written beside the logs.
one_event() {
    local kind=$((RANDOM % 100)) x=$((RANDOM % 1024)) y=$((RANDOM % 768))
    local entry
    if [ "$kind" -lt 40 ]; then
        local button=1
        [ $((RANDOM % 6)) -eq 0 ] && button=3
        [ $((RANDOM % 20)) -eq 0 ] && button=2
        entry="click $x $y $button"
        xdotool mousemove "$x" "$y" click "$button"
    elif [ "$kind" -lt 45 ]; then
        entry="double-click $x $y"
        xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
    elif [ "$kind" -lt 50 ]; then
        local x2=$((RANDOM % 1024)) y2=$((RANDOM % 768))
        entry="drag $x $y $x2 $y2"
        xdotool mousemove "$x" "$y" mousedown 1 mousemove "$x2" "$y2" mouseup 1
    elif [ "$kind" -lt 54 ]; then
        local wheel=$((4 + RANDOM % 2))
        entry="wheel $x $y $wheel"
        xdotool mousemove "$x" "$y" click "$wheel"
    elif [ "$kind" -lt 74 ]; then
        entry="key ${keys[RANDOM % ${#keys[@]}]}"
        xdotool key "${entry#key }"
    elif [ "$kind" -lt 84 ]; then
        entry="key ${combos[RANDOM % ${#combos[@]}]}"
        xdotool key "${entry#key }"
    else
        entry="type ${texts[RANDOM % ${#texts[@]}]}"
        xdotool type --delay 8 -- "${entry#type }"
    fi
    echo "$sent $entry" >>"$work/$program-events.log"
}

report=()
for program in "${programs[@]}"; do
    RANDOM="$seed"
    cp -r "$build/run/$program" "$work/run-$program"
    sent=0 restarts=0 crashes=0 hangs=0 longest_events=-1 longest="0 0 0"
    start_program
    started_at=$SECONDS
    while [ "$sent" -lt "$events" ]; do
        one_event 2>>"$work/xdotool.log"
        sent=$((sent + 1))
        instance_events=$((instance_events + 1))
        [ $((sent % 20)) -eq 0 ] && check
    done
    check
    if alive "$program_pid"; then
        end_instance
        kill -TERM -- "-$program_pid" 2>/dev/null
        sleep 2
        kill -KILL -- "-$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    program_pid=""
    kill_viewers
    read -r first peak last <<<"$longest"
    report+=("$(printf '%-12s %7d %8d %7d %5d %7d s   %6d events: %d -> %d kB (peak %d kB, growth %+d kB)' \
        "$program" "$sent" "$restarts" "$crashes" "$hangs" $((SECONDS - started_at)) \
        "$longest_events" "$first" "$last" "$peak" $((last - first)))")
done

echo
echo "Monkey run, seed $seed, logs in $work"
printf '%-12s %7s %8s %7s %5s %9s   %s\n' program events restarts crashes hangs time \
    "memory of the longest-lived instance"
printf '%s\n' "${report[@]}"
[ -s "$work/crashes.log" ] && echo "Crashes and hangs: $work/crashes.log"
exit 0
