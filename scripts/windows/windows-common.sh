# The steps of windows.sh (sourced after scripts/common.sh).

WINDOWS_BUILD_DIR="${WINDOWS_BUILD_DIR:-$ROOT_DIR/build-windows}"
WINDOWS_HOST_BUILD_DIR="$WINDOWS_BUILD_DIR/host"
MINGW_TRIPLE=x86_64-w64-mingw32

# Every tool with the Debian package that brings it.
check_windows_tools() {
    local missing=0 tool package
    while read -r tool package; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "windows.sh: $tool is missing: install the Debian package $package" >&2
            missing=1
        fi
    done <<TOOLS
$MINGW_TRIPLE-g++-posix g++-mingw-w64-x86-64-posix
$MINGW_TRIPLE-objdump binutils-mingw-w64-x86-64
wine wine64
makensis nsis
dpkg-source dpkg-dev
Xvfb xvfb
TOOLS
    if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
        echo "windows.sh: GoogleTest's source is missing: install the Debian package googletest" >&2
        missing=1
    fi
    return "$missing"
}

# The folder of the Qt for Windows in the cache: named by the version of Qt, of
# the cross compiler and of the recipe, so that a change of any builds it anew.
# COURSE_WINDOWS_QT_DIR names a Qt for Windows built elsewhere instead.
windows_qt_dir() {
    if [ -n "${COURSE_WINDOWS_QT_DIR:-}" ]; then
        echo "$COURSE_WINDOWS_QT_DIR"
        return
    fi
    local cache="${COURSE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sdhcourse}"
    local qt gcc recipe
    qt="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
    gcc="$($MINGW_TRIPLE-g++-posix -dumpversion)"
    recipe="$(cat "$ROOT_DIR/scripts/windows/build-qt.sh" \
        "$ROOT_DIR/cmake/toolchains/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)"
    echo "$cache/qt-$qt-mingw$gcc-$recipe"
}

# The runtime of the cross compiler: libstdc++, libgcc and winpthread.
mingw_runtime_dirs() {
    dirname "$($MINGW_TRIPLE-g++-posix -print-file-name=libstdc++-6.dll)"
    dirname "$($MINGW_TRIPLE-g++-posix -print-file-name=libwinpthread-1.dll)"
}

# The build-time programs for this machine, then the cross build.
build_windows() {
    local qt="$1"
    local jobs
    jobs="$(course_jobs)"
    echo "Building the build-time programs natively in $WINDOWS_HOST_BUILD_DIR"
    cmake -S "$ROOT_DIR" -B "$WINDOWS_HOST_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DCOURSE_BENCHMARKS=OFF >"$WINDOWS_BUILD_DIR.host-configure.log" 2>&1 || {
        tail -n 30 "$WINDOWS_BUILD_DIR.host-configure.log" >&2
        return 1
    }
    rm -f "$WINDOWS_BUILD_DIR.host-configure.log"
    cmake --build "$WINDOWS_HOST_BUILD_DIR" --parallel "$jobs" --target course_build_tools || return 1

    # A build folder configured with another Qt for Windows starts afresh: CMake
    # keeps the folders of Qt's parts from the first configuration.
    if [ -f "$WINDOWS_BUILD_DIR/CMakeCache.txt" ] &&
        ! grep -qxF "Qt6Core_DIR:PATH=$qt/lib/cmake/Qt6Core" "$WINDOWS_BUILD_DIR/CMakeCache.txt"; then
        rm -rf "$WINDOWS_BUILD_DIR/CMakeCache.txt" "$WINDOWS_BUILD_DIR/CMakeFiles"
    fi
    cmake -S "$ROOT_DIR" -B "$WINDOWS_BUILD_DIR" -G Ninja \
        -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT_DIR/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DQt6_DIR="$qt/lib/cmake/Qt6" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCOURSE_WINDOWS_QT="$qt" -DCOURSE_BENCHMARKS=ON \
        -DCOURSE_HOST_TOOLS="$WINDOWS_HOST_BUILD_DIR/CourseBuildTools.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT_DIR/scripts/windows/wine-run.sh" \
        -DCOURSE_WERROR="${COURSE_WERROR:-ON}" || return 1
    cmake --build "$WINDOWS_BUILD_DIR" --parallel "$jobs" || return 1
}

# The DLLs that a program or library imports, found in the folders given, and
# theirs in turn (the system's own DLLs are found in none of them).
imported_dlls() {
    local file="$1"
    shift
    local seen=" " queue=("$file") current dll dir
    while [ ${#queue[@]} -gt 0 ]; do
        current="${queue[0]}"
        queue=("${queue[@]:1}")
        while read -r dll; do
            [ -n "$dll" ] || continue
            case "$seen" in *" $dll "*) continue ;; esac
            for dir in "$@"; do
                if [ -f "$dir/$dll" ]; then
                    seen="$seen$dll "
                    echo "$dir/$dll"
                    queue+=("$dir/$dll")
                    break
                fi
            done
        done < <($MINGW_TRIPLE-objdump -p "$current" | sed -n 's/^[[:space:]]*DLL Name: //p')
    done
}

# deploy_folder FOLDER QT [PLUGIN ...]: puts beside every program of FOLDER the
# DLLs it needs, and the Qt plugins given (with theirs), Qt's Russian texts and a
# qt.conf that makes Qt look for all of it in FOLDER.
deploy_folder() {
    local folder="$1" qt="$2"
    shift 2
    local dirs=("$qt/bin")
    while read -r dir; do dirs+=("$dir"); done < <(mingw_runtime_dirs)
    local plugin exe
    for plugin in "$@"; do
        mkdir -p "$folder/plugins/$(dirname "$plugin")"
        cp "$qt/plugins/$plugin" "$folder/plugins/$plugin" || return 1
    done
    while read -r exe; do
        imported_dlls "$exe" "${dirs[@]}" | while read -r dll; do
            cp -n "$dll" "$folder/"
        done
    done < <(find "$folder" -name '*.exe' -o -name '*.dll' -path '*/plugins/*')
    if [ $# -gt 0 ]; then
        mkdir -p "$folder/translations"
        cp /usr/share/qt6/translations/qtbase_ru.qm "$folder/translations/" || return 1
        printf '[Paths]\r\nPrefix=.\r\n' >"$folder/qt.conf"
    fi
}

# The portable archive and the installer in build-windows/dist/.
package_windows() {
    local qt="$1"
    local version
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_BUILD_DIR/CMakeCache.txt")"
    local dist="$WINDOWS_BUILD_DIR/dist"
    local name="sdhcourse-$version-windows-x64"
    local stage="$dist/$name"
    rm -rf "$dist"
    mkdir -p "$stage" || return 1
    local program
    for program in stmcourse alarmcourse; do
        cp -r "$WINDOWS_BUILD_DIR/run/$program" "$stage/$program" || return 1
        rm -f "$stage/$program/Тест/"* 2>/dev/null
        deploy_folder "$stage/$program" "$qt" platforms/qwindows.dll \
            styles/qwindowsvistastyle.dll || return 1
    done
    mkdir -p "$stage/tools"
    for program in stmcourse-dat alarmcourse-bank alarmcourse-results; do
        cp "$WINDOWS_BUILD_DIR/bin/$program.exe" "$stage/tools/" || return 1
    done
    deploy_folder "$stage/tools" "$qt" || return 1
    find "$stage" -name '*.exe' -o -name '*.dll' | xargs $MINGW_TRIPLE-strip --strip-unneeded

    python3 "$ROOT_DIR/scripts/windows/zip_folder.py" "$stage" "$dist/$name.zip" || return 1
    "$ROOT_DIR/scripts/windows/make-installer.sh" "$stage" "$WINDOWS_BUILD_DIR" \
        "$dist/sdhcourse-$version-setup.exe" || return 1
    ls -l "$dist"/*.zip "$dist"/*.exe
}

# The Windows tests: ctest under Wine, then the programs of the archive.
test_windows() {
    local qt="$1"
    export WINEPREFIX="$WINDOWS_BUILD_DIR/wine"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    local display_started=""
    if [ -z "${DISPLAY:-}" ]; then
        local n
        for n in $(seq 60 99); do
            [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
        done
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        display_started=$!
        export DISPLAY=":$n"
        sleep 1
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making the Wine prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1
    fi
    # One Wine server for all the tests, with the prefix's services started here:
    # started by a test, they would hold its output open and ctest would wait on them.
    wineserver -p
    wineboot >/dev/null 2>&1 </dev/null
    # Qt's Russian texts for the test programs, as the portable folders have them
    # beside the programs.
    printf '[Paths]\r\nPrefix=Z:%s\r\nTranslations=Z:/usr/share/qt6/translations\r\n' "$qt" \
        >"$WINDOWS_BUILD_DIR/tests/qt.conf"
    local status=0
    (cd "$WINDOWS_BUILD_DIR" && COURSE_WINDOWS_QT="$qt" \
        ctest --output-on-failure --parallel "$(course_jobs)") || status=1
    wineserver -k
    # The programs of the portable archive, started as a student starts them, and the
    # teacher tools beside the same tools built for this machine.
    cmake --build "$WINDOWS_HOST_BUILD_DIR" --parallel "$(course_jobs)" \
        --target stmcourse-dat alarmcourse-bank alarmcourse-results >/dev/null || status=1
    local version
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_BUILD_DIR/CMakeCache.txt")"
    echo "Smoke test of the portable archive under Wine"
    python3 "$ROOT_DIR/scripts/windows/smoke_test.py" \
        "$WINDOWS_BUILD_DIR/dist/sdhcourse-$version-windows-x64.zip" \
        "$WINDOWS_HOST_BUILD_DIR/bin" "$ROOT_DIR" || status=1
    wineserver -k
    [ -n "$display_started" ] && kill "$display_started"
    return "$status"
}
