#!/usr/bin/env bash
# build-qt.sh PREFIX: builds the Qt of the Windows programs into PREFIX, from
# Debian's source package of qt6-base at the version of the host's Qt tools
# (moc, rcc and uic run on the build machine). Only what the programs and their
# tests use is built: Core, Gui, Widgets and Test, the Windows and offscreen
# platform plugins and the Windows style; no network, SQL, D-Bus, printing,
# OpenGL widgets, image format plugins, examples or tests of Qt's own.
#
# The build happens in a temporary folder beside PREFIX and is moved to PREFIX
# only when complete, so PREFIX is never half built. A failed step stops with
# the last lines of its log.
set -u

prefix="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${COURSE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null)"
if [ -z "$version" ]; then
    echo "build-qt.sh: the host's Qt tools are missing; install qt6-base-dev and qt6-base-dev-tools." >&2
    exit 1
fi

parent="$(dirname "$prefix")"
mkdir -p "$parent" || exit 1
work="$(mktemp -d "$parent/.qt-build.XXXXXX")" || exit 1
trap 'rm -rf "$work"' EXIT

fail() {
    echo "build-qt.sh: $1 failed; the last lines of $2:" >&2
    tail -n 30 "$2" >&2
    # The log outlives the temporary folder.
    cp "$2" "$parent/qt-build-failed.log" 2>/dev/null && echo "(whole log: $parent/qt-build-failed.log)" >&2
    exit 1
}

"$root/scripts/windows/debian-source.sh" qt6-base "$version" "$work/source" || exit 1
source_dir="$work/source/qt6-base-$version"

host_cmake="$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")"
host_cmake="$(dirname "$host_cmake")"
echo "Configuring Qt $version for Windows (log: $work/configure.log)"
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/install" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_opengl=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    >"$work/configure.log" 2>&1 || fail "Configuring Qt" "$work/configure.log"
# FEATURE_tabletevent: Debian's source lacks the tablet header of Windows.
# FEATURE_opengl: the Windows platform plugin of this version needs it.

echo "Building Qt for Windows with $jobs jobs (log: $work/build.log)"
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    fail "Building Qt" "$work/build.log"
cmake --install "$work/build" >"$work/install.log" 2>&1 || fail "Installing Qt" "$work/install.log"
echo "$version" >"$work/install/debian-source-version"

rm -rf "$prefix"
mv "$work/install" "$prefix" || exit 1
echo "Qt for Windows is in $prefix"
