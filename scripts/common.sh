# Shared set-up for run.sh and test.sh: installs the missing Debian packages,
# then configures and builds the project.
# Sourced, not executed.

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Each script has a build folder of its own, so that neither makes the other build
# everything again: test.sh builds with debug information (RelWithDebInfo) into
# build/, run.sh builds what a teacher runs and copies (Release, a fraction of the
# size) into build-release/. BUILD_DIR and BUILD_TYPE override them.
TEST_BUILD_DIR="$ROOT_DIR/build"
RUN_BUILD_DIR="$ROOT_DIR/build-release"

# The packages of a list (scripts/packages.txt unless given) that are not installed.
missing_packages() {
    local pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="$(echo "$pkg" | tr -d '[:space:]')"
        [ -z "$pkg" ] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            echo "$pkg"
        fi
    done <"${1:-$ROOT_DIR/scripts/packages.txt}"
}

# Installs the missing packages of a list (scripts/packages.txt unless given).
install_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "This set-up script expects a Debian 12 system (dpkg and apt-get)." >&2
        echo "Install the packages listed in scripts/packages.txt by hand, then run it again." >&2
        return 1
    fi
    local missing
    missing="$(missing_packages "$@" | tr '\n' ' ')"
    if [ -z "${missing// /}" ]; then
        return 0
    fi
    echo "Installing missing packages: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These packages are missing and this script can neither install them as root nor use sudo:" >&2
            echo "    $missing" >&2
            echo "Ask an administrator to run: apt-get install $missing" >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q || return 1
    # shellcheck disable=SC2086
    $sudo apt-get install -y -q --no-install-recommends $missing || return 1
}

# Parallel jobs for building and testing: COURSE_JOBS when set, else every core.
course_jobs() {
    echo "${COURSE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# build_project FOLDER TYPE [CMAKE ARGUMENTS...]: configures and builds into FOLDER
# with the build type TYPE (BUILD_TYPE wins when set); further arguments are passed
# to cmake when it configures. COURSE_WERROR is passed on only when it is set: a
# build folder otherwise keeps the value it has.
build_project() {
    local folder="$1"
    local options=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-$2}")
    shift 2
    local jobs
    jobs="$(course_jobs)"
    if [ -n "${COURSE_WERROR:-}" ]; then
        options+=(-DCOURSE_WERROR="$COURSE_WERROR")
    fi
    cmake -S "$ROOT_DIR" -B "$folder" -G Ninja "${options[@]}" "$@" || return 1
    cmake --build "$folder" --parallel "$jobs" || return 1
}
