#!/usr/bin/env bash
# Runs every fuzz target of the project for a given time with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer (clang), in build-fuzz/, then prints the executions and
# findings per target. Called by ./test.sh --fuzz SECONDS; exits with status 1 when a
# target found anything (the inputs are kept in build-fuzz/fuzz-findings/TARGET/).
set -u
source "$(dirname "$0")/common.sh"

seconds="$1"
FUZZ_DIR="${FUZZ_DIR:-$ROOT_DIR/build-fuzz}"
clang_c="$(command -v clang-14 || command -v clang)"
clang_cxx="$(command -v clang++-14 || command -v clang++)"
if [ -z "$clang_cxx" ]; then
    echo "clang is not installed (see scripts/packages-fuzz.txt)." >&2
    exit 1
fi
CC="$clang_c" CXX="$clang_cxx" cmake -S "$ROOT_DIR" -B "$FUZZ_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOURSE_WERROR=ON || exit 1
cmake --build "$FUZZ_DIR" --parallel "$(course_jobs)" --target course_fuzz || exit 1

findings_root="$FUZZ_DIR/fuzz-findings"
logs="$FUZZ_DIR/fuzz-logs"
mkdir -p "$findings_root" "$logs"

# One target: its program, then its options and folders, one a line, in TARGET.run.
run_target() {
    local description="$1" name
    name="$(basename "$description" .run)"
    local program
    program="$(head -n 1 "$description")"
    local arguments=()
    mapfile -t arguments < <(tail -n +2 "$description" | sed '/^$/d')
    # What an earlier run found is replaced by what this one finds.
    rm -rf "${findings_root:?}/$name"
    mkdir -p "$findings_root/$name"
    "$program" -max_total_time="$seconds" -print_final_stats=1 -timeout=30 \
        -artifact_prefix="$findings_root/$name/" "${arguments[@]}" >"$logs/$name.log" 2>&1
}

targets=("$FUZZ_DIR"/fuzz-targets/*.run)
jobs="$(course_jobs)"
echo "Fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time..."
for description in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    run_target "$description" &
done
wait

status=0
total=0
printf '%-28s %8s %14s %9s\n' target seconds executions findings
for description in "${targets[@]}"; do
    name="$(basename "$description" .run)"
    log="$logs/$name.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    if [ -z "$runs" ]; then
        runs="$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)"
    fi
    time_used="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)"
    found="$(find "$findings_root/$name" -type f | wc -l)"
    printf '%-28s %8s %14s %9s\n' "$name" "${time_used:-?}" "${runs:-0}" "$found"
    total=$((total + ${runs:-0}))
    if [ "$found" -gt 0 ]; then
        status=1
        echo "    found: $(find "$findings_root/$name" -type f | head -n 3 | tr '\n' ' ')"
        grep -m 1 -E "ERROR|fuzz check failed" "$log" | sed 's/^/    /'
    fi
done
printf '%-28s %8s %14s\n' total "" "$total"
exit "$status"
