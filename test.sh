#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless.
#   ./test.sh [ctest options]             build/, warnings as errors
#   ./test.sh --sanitize [ctest options]  the same in build-sanitize/, every program and
#                                         test with AddressSanitizer (leaks included) and
#                                         UndefinedBehaviorSanitizer; the first error fails
#   ./test.sh --fuzz SECONDS              every fuzz target for SECONDS with libFuzzer
#                                         (clang) in build-fuzz/: executions and findings
set -u
source "$(dirname "$0")/scripts/common.sh"

mode=plain
case "${1:-}" in
--sanitize)
    mode=sanitize
    shift
    ;;
--fuzz)
    if ! [[ "${2:-}" =~ ^[1-9][0-9]*$ ]]; then
        echo "usage: ./test.sh --fuzz SECONDS" >&2
        exit 2
    fi
    install_packages || exit 1
    install_packages "$ROOT_DIR/scripts/packages-fuzz.txt" || exit 1
    exec "$ROOT_DIR/scripts/run-fuzzers.sh" "$2"
    ;;
esac

install_packages || exit 1
if [ "$mode" = sanitize ]; then
    BUILD_DIR="$ROOT_DIR/build-sanitize"
    COURSE_WERROR="${COURSE_WERROR:-ON}" build_project "$BUILD_DIR" RelWithDebInfo \
        -DCOURSE_SANITIZE=ON || exit 1
    # Leak reports of libraries under Qt are listed, with their reasons, in lsan.supp.
    # They are matched by the functions and libraries of the whole allocation stack,
    # which only the slow unwinder finds through libraries built without frame pointers.
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_init_order=1:fast_unwind_on_malloc=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$ROOT_DIR/scripts/sanitizers/lsan.supp:print_suppressions=0"
else
    BUILD_DIR="${BUILD_DIR:-$TEST_BUILD_DIR}"
    COURSE_WERROR="${COURSE_WERROR:-ON}" build_project "$BUILD_DIR" RelWithDebInfo || exit 1
fi

cd "$BUILD_DIR" || exit 1
jobs="$(course_jobs)"
# Most tests use the offscreen platform (set per test); the few that need real
# window masks and pixels use the X server that xvfb-run starts here.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" ctest --output-on-failure --parallel "$jobs" "$@"
fi
exec ctest --output-on-failure --parallel "$jobs" "$@"
