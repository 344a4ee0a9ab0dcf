#!/usr/bin/env bash
# The installer under Wine, as an administrator uses it and a student meets it:
#   1. a silent install into a folder with blanks in its name: the files, the two
#      Start-menu shortcuts, the settings file with nothing set, the uninstall key;
#      the lab started by its launcher (the lab that takes its test by itself in
#      place of the installed one) prepares the working folder in the user's local
#      application data and leaves its result in its "Тест"; a document removed
#      from the working folder is back at the next start;
#   2. the silent uninstall removes all of it and the key, and leaves the results;
#   3. a silent install with /RESULTS= and /ANSWERRECORDS=yes: the settings file
#      names the folder, the lab writes its result and the answer record there; an
#      install over it without options keeps the settings; the uninstall leaves the
#      results folder as it was.
# usage: installer_test.sh SETUP.exe AUTOPILOT.exe RUN-COMMAND-LINE.exe SETTINGS-TEMPLATE
# (run by ./windows.sh --test: WINEPREFIX names a prepared prefix, DISPLAY an X server).
set -u
setup="$1"
autopilot="$2"
runline="$3"
template="$4"

skip() {
    echo "SKIP: $*"
    exit 77
}
command -v wine >/dev/null 2>&1 || skip "Wine is missing (Debian packages wine and wine64)"
[ -f "$setup" ] || skip "no installer $setup: ./windows.sh makes it with makensis (Debian package nsis)"
[ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || skip "no Wine prefix (WINEPREFIX): ./windows.sh --test makes one"
[ -n "${DISPLAY:-}" ] || skip "no X server (DISPLAY) for the lab"
# Wine would otherwise put menu entries for the shortcuts into this machine's desktop.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
export WINEDEBUG=-all

failures=0
# check WHAT COMMAND...: runs the command; its status is the check's.
check() {
    local what="$1"
    shift
    if "$@"; then
        echo "ok      $what"
    else
        echo "FAILED  $what"
        failures=$((failures + 1))
    fi
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
tag="$$"
install_dir="C:\\Program Files\\sdh test $tag"
results_dir="C:\\итоги класса $tag\\Тест"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\sdhcourse'
unix() { winepath -u "$1" 2>/dev/null; }
to_windows() { winepath -w "$1" 2>/dev/null; }
local_app_data="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')"
install_unix="$(unix "$install_dir")"
results_unix="$(unix "$results_dir")"
work_unix="$(unix "$local_app_data\\alarmcourse")"
menu_unix="$(unix 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Учебный курс SDH')"
[ -n "$install_unix" ] && [ -n "$work_unix" ] && [ -n "$menu_unix" ] || {
    echo "FAILED  the folders of the Wine prefix are not found"
    exit 1
}

# Runs a Windows command line exactly as written (quotes inside arguments included).
run_line() {
    printf '%s' "$1" >"$scratch/line.txt"
    timeout 300 wine "$runline" "$(to_windows "$scratch/line.txt")"
}
setup_windows="$(to_windows "$setup")"

key_value() {
    wine reg export "$key" "$scratch/key.reg" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16LE -t UTF-8 "$scratch/key.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p"
}

# The lab started by its launcher as the Start menu starts it, with the lab that
# takes its test by itself in place of the installed one.
start_lab() {
    cp "$autopilot" "$install_unix/alarmcourse/alarmcourse.exe" || return 1
    (cd "$install_unix/alarmcourse" && timeout 300 wine "$install_dir\\alarmcourse\\alarmcourse-start.exe")
}

# A result file as the lab writes it: four lines in Windows-1251, each ending in CR LF.
whole_result() {
    local expected
    expected="$(printf 'Фамилия: Иванов\r\nИмя: Иван\r\nГруппа: РС-21\r\nПравильных ответов: 0\r\n' |
        iconv -f UTF-8 -t CP1251 | od -An -tx1)"
    [ "$(od -An -tx1 "$1")" = "$expected" ]
}

uninstall() {
    # The uninstaller runs on from a copy of itself: wait until it has finished.
    wine "$install_dir\\uninstall.exe" /S || return 1
    local i
    for i in $(seq 1 120); do
        if [ ! -e "$install_unix" ] && ! wine reg query "$key" >/dev/null 2>&1; then
            return 0
        fi
        sleep 1
    done
    return 1
}

count_txt() {
    find "$1" -maxdepth 1 -name '*.txt' 2>/dev/null | wc -l
}

installed() { [ -s "$install_unix/$1" ]; }
same_file() { cmp -s "$1" "$2"; }
shortcut_to() { strings -el "$menu_unix/$1.lnk" | grep -qF "$2"; }
value_is() { [ "$(key_value "$1")" = "$2" ]; }
value_matches() { key_value "$1" | grep -q "$2"; }
size_over() { [ $((16#$(key_value EstimatedSize | sed 's/dword://'))) -gt "$1" ]; }
results_in() { [ "$(count_txt "$1")" = "$2" ]; }
settings_line() { grep -qxF "$1"$'\r' "$install_unix/alarmcourse/results.txt"; }
documents_copied() {
    same_file "$install_unix/alarmcourse/Теория/1.html" "$work_unix/Теория/1.html" &&
        [ -s "$work_unix/Теория/img/frame.png" ]
}
first_result() { find "$1" -maxdepth 1 -name "*$2" | LC_ALL=C sort | head -n 1; }
gone() { [ ! -e "$1" ]; }
exists_file() { [ -s "$1" ]; }

echo "1. silent install into \"$install_dir\""
rm -rf "$work_unix"
check "the installer ends with status 0" run_line "\"$setup_windows\" /S /D=$install_dir"
for file in stmcourse/stmcourse.exe stmcourse/questions.dat stmcourse/plugins/platforms/qwindows.dll \
    alarmcourse/alarmcourse.exe alarmcourse/alarmcourse-start.exe alarmcourse/Теория/1.html \
    tools/alarmcourse-results.exe uninstall.exe; do
    check "installed: $file" installed "$file"
done
sed 's/\r*$/\r/' "$template" >"$scratch/template"
check "the settings file is the commented template, with CR LF" \
    same_file "$scratch/template" "$install_unix/alarmcourse/results.txt"
check "Start menu: «Формирование модуля STM-1» starts stmcourse.exe" \
    shortcut_to "Формирование модуля STM-1" "$install_dir\\stmcourse\\stmcourse.exe"
check "Start menu: «Индикация сигналов аварий SDH» starts the lab's launcher" \
    shortcut_to "Индикация сигналов аварий SDH" "$install_dir\\alarmcourse\\alarmcourse-start.exe"
check "uninstall key: the display name" value_is DisplayName '"Учебный курс SDH"'
check "uninstall key: the version" value_matches DisplayVersion '^"[0-9][0-9.]*"$'
check "uninstall key: the publisher" value_matches Publisher '^"[^"]'
check "uninstall key: the install location" \
    value_is InstallLocation "\"${install_dir//\\/\\\\}\""
check "uninstall key: the icon" value_matches DisplayIcon 'stmcourse\.exe,0"$'
check "uninstall key: a silent uninstall" value_matches QuietUninstallString 'uninstall\.exe\\" /S"$'
check "uninstall key: an estimated size over 10 MB" size_over 10000

check "the lab started by its launcher ends with its result saved" start_lab
check "the working folder holds the documents" documents_copied
check "one result file in the student's own Тест" results_in "$work_unix/Тест" 1
check "the result file is whole" whole_result "$(first_result "$work_unix/Тест" .txt)"
rm -f "$work_unix/Теория/1.html"
check "a second start ends with its result saved" start_lab
check "the removed document is back" documents_copied
check "the second result beside the first" results_in "$work_unix/Тест" 2

echo "2. silent uninstall"
check "the uninstaller finishes" uninstall
check "the installed folder is gone" gone "$install_unix"
check "the Start-menu folder is gone" gone "$menu_unix"
check "the student's results stay" results_in "$work_unix/Тест" 2

echo "3. silent install with the administrator's results folder \"$results_dir\""
mkdir -p "$results_unix"
check "the installer ends with status 0" \
    run_line "\"$setup_windows\" /S /RESULTS=\"$results_dir\" /ANSWERRECORDS=yes /D=$install_dir"
check "the settings file names the results folder on a line of its own" settings_line "$results_dir"
check "the settings file has the answer records on" settings_line "answer-records: yes"
check "the lab started by its launcher ends with its result saved" start_lab
check "one result file in the results folder" results_in "$results_unix" 1
result="$(first_result "$results_unix" .txt)"
check "the result file is whole" whole_result "$result"
check "its answer record beside it" exists_file "${result%.txt}.answers.tsv"
check "nothing more in the student's own Тест" results_in "$work_unix/Тест" 2
cp "$install_unix/alarmcourse/results.txt" "$scratch/settings-before"
check "an install over it without options ends with status 0" \
    run_line "\"$setup_windows\" /S /D=$install_dir"
check "the settings stay as they were" \
    same_file "$scratch/settings-before" "$install_unix/alarmcourse/results.txt"
check "the uninstaller finishes" uninstall
check "the results folder stays as it was" results_in "$results_unix" 1

rm -rf "$(dirname "$results_unix")" "$work_unix"
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "every check passed"
