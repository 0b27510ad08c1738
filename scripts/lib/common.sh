# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: install what is missing, configure and build.
# Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building, running and testing the program needs on Debian 12. The fonts give the
# designed "MS Sans Serif" a metric-compatible stand-in with every Polish letter; Xvfb,
# openbox and xprop (x11-utils) give the window-placement test a window manager's frame.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation2 fonts-dejavu-core desktop-file-utils appstream xvfb xauth openbox x11-utils)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: need root (or sudo) to run: $*" >&2
        return 1
    fi
}

# Installs the named Debian packages that are not installed yet; nothing when all are.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # The package lists may be stale or absent on a fresh machine: refresh once and retry.
    as_root apt-get install -y -q "${missing[@]}" ||
        { as_root apt-get update -q && as_root apt-get install -y -q "${missing[@]}"; }
}

# Configures (once) and builds into the given folder; extra arguments go to cmake.
build_into() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)"
}
