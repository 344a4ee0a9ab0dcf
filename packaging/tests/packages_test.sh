#!/bin/sh
# Makes the Debian packages of the build as `cmake --build build --target
# package` does, into a temporary folder, and checks them: lintian finds no
# error and no warning, the dependencies the code needs at run time are
# declared, the run-directory archives hold each program with its content,
# and there is a screenshot for every one the metadata names.
#   packages_test.sh BUILD_DIR
set -u
build=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf -- "$tmp"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    exit 1
}

for package in stmcourse alarmcourse sdh-course-tools; do
    set -- "$tmp/${package}"_*.deb
    [ -f "$1" ] || fail "no package $package"
done
lintian --fail-on error,warning "$tmp"/*.deb 2>&1 | grep -v 'running with root privileges' ||
    true
lintian --fail-on error,warning "$tmp"/*.deb >/dev/null 2>&1 || fail "lintian"

field() { # field PACKAGE FIELD
    dpkg-deb -f "$tmp/$1"_*.deb "$2"
}
for need in fonts-liberation2 qt6-translations-l10n xdg-utils libqt6widgets6; do
    field stmcourse Depends | grep -q "$need" || fail "stmcourse does not depend on $need"
done
field stmcourse Recommends | grep -q xchm || fail "stmcourse does not recommend xchm"
for need in fonts-liberation2 qt6-translations-l10n libqt6webenginecore6-bin; do
    field alarmcourse Depends | grep -q "$need" || fail "alarmcourse does not depend on $need"
done

for program in stmcourse alarmcourse; do
    set -- "$tmp/$program"-*.tar.gz
    if [ -f "$1" ]; then
        tar -tzf "$1" >"$tmp/$program.list"
        grep -Eq "^$program-[^/]+/$program\$" "$tmp/$program.list" ||
            fail "the archive of $program lacks the program"
        grep -Eq "^$program-[^/]+/README.txt\$" "$tmp/$program.list" ||
            fail "the archive of $program does not say what it needs"
    else
        fail "no run-directory archive of $program"
    fi
done
grep -q '/questions.dat$' "$tmp/stmcourse.list" || fail "the archive of stmcourse lacks questions.dat"
grep -q '/Теория/1.html$' "$tmp/alarmcourse.list" || fail "the archive of alarmcourse lacks the documents"
grep -q '/Тест/$' "$tmp/alarmcourse.list" || fail "the archive of alarmcourse lacks the folder Тест"

dpkg-deb -I "$tmp"/alarmcourse_*.deb conffiles | grep -qx /etc/alarmcourse/results ||
    fail "the lab's settings file is no conffile of its package"

mkdir -p "$tmp/root"
for deb in "$tmp"/*.deb; do
    dpkg-deb -x "$deb" "$tmp/root"
done
for metainfo in "$tmp"/root/usr/share/metainfo/*.metainfo.xml; do
    for image in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
        shot=$tmp/screenshots/$image
        if [ ! -f "$shot" ]; then
            fail "no screenshot $image"
        elif [ "$(identify -format '%wx%h' "$shot")" != 1024x768 ] ||
            [ "$(identify -format '%k' "$shot")" -lt 16 ]; then
            fail "the screenshot $image is no picture of a 1024x768 screen"
        fi
    done
done

[ "$failures" -eq 0 ] && echo "the packages pass"
