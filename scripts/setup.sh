# Sourced by scripts/run and scripts/test: installs what is missing and configures the build; the script
# then builds what it needs with build_targets.
# HOUSEWORK_PRESET picks the CMake preset (default: "default").
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${HOUSEWORK_PRESET:-default}"
# HOUSEWORK_JOBS caps parallel build and test jobs (default: every core).
JOBS="${HOUSEWORK_JOBS:-$(nproc)}"
BUILD_DIR="$ROOT/build/$PRESET"

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$ROOT/scripts/packages.txt" | grep -v '^$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo="" log
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    mkdir -p "$ROOT/build"
    log="$ROOT/build/packages.log"
    echo "Installing ${#missing[@]} Debian packages (apt-get's own lines go to build/packages.log): ${missing[*]}" >&2
    if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
                --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "Installing the packages failed; the whole output is in $log" >&2
        return 1
    fi
}

configure() {
    cmake --preset "$PRESET" -S "$ROOT" >/dev/null
}

# build_targets [TARGET...]: builds the given targets (none: everything), printing as it goes.
build_targets() {
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build --preset "$PRESET" -j "$JOBS" "${targets[@]}"
}

# build_quietly LOG TARGET...: builds the targets with the compiler's lines in LOG; on failure shows the
# end of it.
build_quietly() {
    local log=$1
    shift
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    if ! cmake --build --preset "$PRESET" -j "$JOBS" "${targets[@]}" >"$log" 2>&1; then
        grep -E "error|Error" "$log" | head -n 20 >&2 || true
        echo "The build failed; the whole output is in $log" >&2
        return 1
    fi
}

install_missing_packages
configure
