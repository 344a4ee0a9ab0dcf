#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless.
set -u
source "$(dirname "$0")/scripts/common.sh"

BUILD_DIR="${BUILD_DIR:-$TEST_BUILD_DIR}"
install_packages || exit 1
COURSE_WERROR="${COURSE_WERROR:-ON}" build_project "$BUILD_DIR" RelWithDebInfo || exit 1

cd "$BUILD_DIR" || exit 1
jobs="$(course_jobs)"
# Most tests use the offscreen platform (set per test); the few that need real
# window masks and pixels use the X server that xvfb-run starts here.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" ctest --output-on-failure --parallel "$jobs" "$@"
fi
exec ctest --output-on-failure --parallel "$jobs" "$@"
