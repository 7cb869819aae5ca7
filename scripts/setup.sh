# Sourced by scripts/run and scripts/test: installs what is missing, then configures and builds.
# HOUSEWORK_PRESET picks the CMake preset (default: "default").
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${HOUSEWORK_PRESET:-default}"
# HOUSEWORK_JOBS caps parallel build and test jobs (default: every core).
JOBS="${HOUSEWORK_JOBS:-$(nproc)}"

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$ROOT/scripts/packages.txt" | grep -v '^$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_game() {
    cmake --preset "$PRESET" -S "$ROOT" >/dev/null
    cmake --build --preset "$PRESET" -j "$JOBS"
}

install_missing_packages
build_game
BUILD_DIR="$ROOT/build/$PRESET"
