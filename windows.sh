#!/usr/bin/env bash
# Builds both programs and the teacher tools for 64-bit Windows, from this Debian
# machine, into build-windows/:
#   ./windows.sh          the portable archive in build-windows/dist/
#   ./windows.sh --test   the same, then the Windows tests under Wine on a virtual display
# Installs the Debian packages it needs (scripts/packages.txt and
# scripts/packages-windows.txt), builds Qt for Windows once into a cache outside
# the checkout (COURSE_CACHE, default ~/.cache/sdhcourse), builds the build-time
# programs natively into build-windows/host/, then cross-builds with MinGW-w64.
set -u
source "$(dirname "$0")/scripts/common.sh"
source "$ROOT_DIR/scripts/windows/windows-common.sh"

run_tests=0
case "${1:-}" in
--test)
    run_tests=1
    shift
    ;;
"") ;;
*)
    echo "usage: ./windows.sh [--test]" >&2
    exit 2
    ;;
esac

install_packages || exit 1
install_packages "$ROOT_DIR/scripts/packages-windows.txt" || exit 1
check_windows_tools || exit 1

started=$SECONDS
qt_dir="$(windows_qt_dir)"
if [ ! -f "$qt_dir/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    "$ROOT_DIR/scripts/windows/build-qt.sh" "$qt_dir" || exit 1
    echo "Qt for Windows built in $((SECONDS - started)) s"
else
    echo "Qt for Windows from the cache: $qt_dir"
fi

build_windows "$qt_dir" || exit 1
package_windows "$qt_dir" || exit 1
echo "Windows build done in $((SECONDS - started)) s: $WINDOWS_BUILD_DIR/dist"

if [ "$run_tests" = 1 ]; then
    test_windows "$qt_dir" || exit 1
fi
