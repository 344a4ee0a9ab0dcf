#!/usr/bin/env bash
# make-installer.sh STAGE BUILD_DIR OUT.exe: the installer of the course
# (packaging/windows/sdhcourse.nsi, made with NSIS) from the portable folders in
# STAGE (stmcourse/, alarmcourse/, tools/) and from what the cross build in
# BUILD_DIR made besides: the lab's launcher, the programs' icons and the publisher
# (COURSE_WINDOWS_PUBLISHER). The lists of the files to install and to remove are
# written from STAGE, so that the uninstaller removes exactly what was installed.
set -u
stage="$(cd "$1" && pwd)" || exit 1
build="$(cd "$2" && pwd)" || exit 1
out="$3"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
version="$(cache_value CMAKE_PROJECT_VERSION)"
publisher="$(cache_value COURSE_WINDOWS_PUBLISHER)"
version4="$version"
while [ "$(echo "$version4" | tr -cd . | wc -c)" -lt 3 ]; do
    version4="$version4.0"
done

if grep -q '[$"]' <(cd "$stage" && find . -print); then
    echo "make-installer.sh: a name in $stage holds \$ or a quote, which the installer script cannot name" >&2
    exit 1
fi

work="$build/installer"
rm -rf "$work"
mkdir -p "$work" || exit 1
x86_64-w64-mingw32-strip --strip-unneeded -o "$work/alarmcourse-start.exe" \
    "$build/bin/alarmcourse-start.exe" || exit 1
# The settings file with the line ends Notepad of every Windows shows.
sed 's/\r*$/\r/' "$root/packaging/windows/results.txt" >"$work/results.txt" || exit 1

# NSIS paths: the installation's with backslashes, the stage's as they are here.
windows_path() {
    echo "${1//\//\\}"
}
{
    (cd "$stage" && find stmcourse alarmcourse tools -type d | LC_ALL=C sort) | while read -r dir; do
        echo "SetOutPath \"\$INSTDIR\\$(windows_path "$dir")\""
        find "$stage/$dir" -maxdepth 1 -type f | LC_ALL=C sort | while read -r file; do
            echo "File \"$file\""
        done
    done
} >"$work/files.nsh"
{
    (cd "$stage" && find stmcourse alarmcourse tools -type f | LC_ALL=C sort) | while read -r file; do
        echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""
    done
    # Folders deepest first, each only when it is empty.
    (cd "$stage" && find stmcourse alarmcourse tools -depth -type d) | while read -r dir; do
        echo "RMDir \"\$INSTDIR\\$(windows_path "$dir")\""
    done
} >"$work/remove.nsh"

if ! makensis -V2 -WX -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DVERSION4="$version4" -DOUTFILE="$out" \
    -DPUBLISHER="$publisher" -DICONS="$build/packaging/windows" \
    -DLAUNCHER="$work/alarmcourse-start.exe" -DSETTINGS="$work/results.txt" \
    -DFILES="$work/files.nsh" -DREMOVE="$work/remove.nsh" \
    "$root/packaging/windows/sdhcourse.nsi" >"$work/makensis.log" 2>&1; then
    tail -n 30 "$work/makensis.log" >&2
    exit 1
fi
