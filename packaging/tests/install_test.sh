#!/bin/sh
# Installs the build into a temporary prefix and starts the launchers there,
# each with a temporary home folder, on the offscreen platform. The lab's
# program is replaced by a probe that takes one whole test in the folder it is
# started in (LaunchProbe.cpp) and prints what it went through; the course's
# program by a script that prints its folder.
#   install_test.sh BUILD_DIR PROBE
set -u
build=$1
probe=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf -- "$tmp"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expect() { # expect DESCRIPTION COMMAND...
    what=$1
    shift
    "$@" || fail "$what"
}

has_line() { # has_line FILE REGEX: a line of FILE matches the extended regex
    grep -Eq -- "$2" "$1"
}

line_is() { # line_is FILE N REGEX: line N of FILE matches the extended regex
    sed -n "$2p" "$1" | grep -Eq -- "$3"
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
    cat "$tmp/install.log" >&2
    exit 1
}
cp -- "$probe" "$prefix/libexec/alarmcourse/alarmcourse" || exit 1
printf '#!/bin/sh\necho "folder: $(pwd -P)"\n' >"$prefix/libexec/stmcourse/stmcourse"
chmod 755 "$prefix/libexec/stmcourse/stmcourse"

# A second copy of the tree elsewhere: nothing in it may name the first place.
moved=$tmp/moved
cp -a -- "$prefix" "$moved" || exit 1
rm -rf -- "$prefix"

export QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME
home=$tmp/home
mkdir -p -- "$home"
work=$home/.local/share/alarmcourse
run() { # run NAME LAUNCHER_ARGS...: starts the lab's launcher, output in $tmp/NAME
    name=$1
    shift
    HOME=$home "$moved/bin/alarmcourse" "$@" >"$tmp/$name" 2>"$tmp/$name.err"
    echo "--- $name" >&2
    cat -- "$tmp/$name" "$tmp/$name.err" >&2
}

# stmcourse starts in its content folder.
HOME=$home "$moved/bin/stmcourse" >"$tmp/stm" 2>&1
expect "stmcourse starts in its content folder" \
    has_line "$tmp/stm" "^folder: $moved/share/stmcourse\$"
expect "stmcourse's content is installed" test -f "$moved/share/stmcourse/questions.dat"

# First start: the working folder is made, with links to the documents and a
# real results folder that receives the result.
run first
expect "the lab starts in the working folder" has_line "$tmp/first" "^folder: $work\$"
expect "the documents are linked" test -f "$work/Теория/1.html"
expect "the documents are links" test -L "$work/Примеры"
expect "Тест is a folder of its own" test -d "$work/Тест" -a ! -L "$work/Тест"
expect "no warning with a results folder" test -z "$(grep '^warning' "$tmp/first")"
expect "the result is shown" has_line "$tmp/first" '^result: Тест завершён. Ваш результат 0 из 10$'
expect "the result file is written in Тест" test -n "$(ls -- "$work/Тест")"
expect "the working folder is the student's alone" test "$(stat -c %a -- "$work")" = 700
expect "the result file is for its owner and group" \
    test "$(stat -c %a -- "$work/Тест/"*.txt)" = 640
expect "no record of the answers by default" test -z "$(ls -- "$work/Тест" | grep answers)"

# A missing link is put back at the next start.
rm -f -- "$work/Теория"
HOME=$home "$moved/bin/alarmcourse" --help >/dev/null
run repaired
expect "a missing link is repaired" test -L "$work/Теория" -a -f "$work/Теория/1.html"

# The administrator's results folder: Тест becomes a link to it, the earlier
# results are kept beside, and the result lands in the shared folder.
shared=$tmp/shared
mkdir -p -- "$shared" "$moved/etc/alarmcourse"
printf '# results of all students\n\n  %s  \nanswer-records: yes\n' "$shared" \
    >"$moved/etc/alarmcourse/results"
run admin
expect "Тест links to the administrator's folder" test "$(readlink -- "$work/Тест")" = "$shared"
expect "the earlier results are kept" test -n "$(ls -d -- "$work"/Тест.*)"
expect "no warning with the shared folder" test -z "$(grep '^warning' "$tmp/admin")"
expect "the result lands in the shared folder, with its record" \
    test "$(ls -- "$shared" | grep -c '\.txt$')" -eq 1 -a \
    "$(ls -- "$shared" | grep -c '\.answers\.tsv$')" -eq 1

# A results folder that is missing: the warning names it before the
# identification; the test goes on and ends with the result file's error.
run missing --results "$tmp/absent"
expect "the missing folder is warned about before the identification" \
    line_is "$tmp/missing" 2 "^warning: .*\"$tmp/absent\": нет такого файла или каталога"
expect "the identification follows the warning" line_is "$tmp/missing" 3 '^identification$'
expect "the result file's error names the file" has_line "$tmp/missing" '^error: .*Тест/.*\.txt'

# --results holds for one start: the next goes back to the administrator's folder.
run again
expect "Тест links to the administrator's folder again" test "$(readlink -- "$work/Тест")" = "$shared"
expect "the result lands in the shared folder again" test "$(ls -- "$shared" | wc -l)" -eq 4

# XDG_DATA_HOME moves the working folder.
XDG_DATA_HOME=$tmp/xdg HOME=$home "$moved/bin/alarmcourse" >"$tmp/xdg.out" 2>&1
expect "XDG_DATA_HOME holds the working folder" has_line "$tmp/xdg.out" "^folder: $tmp/xdg/alarmcourse\$"

# Without the administrator's file, Тест is a folder of its own again.
rm -f -- "$moved/etc/alarmcourse/results"
run own
expect "Тест is a folder again" test -d "$work/Тест" -a ! -L "$work/Тест"
expect "its result lands there" test "$(ls -- "$work/Тест" | wc -l)" -eq 1

# A working folder that cannot be made: the lab starts in its content folder
# and warns that no result can be saved.
: >"$tmp/file"
HOME=$tmp/file "$moved/bin/alarmcourse" >"$tmp/nohome" 2>&1
expect "without a working folder the lab starts in its content" \
    has_line "$tmp/nohome" "^folder: $moved/share/alarmcourse\$"
expect "and warns" has_line "$tmp/nohome" '^warning: '

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all launcher checks passed"
