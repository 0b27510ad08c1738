# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: install what is missing, configure and build.
# Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building, running and testing the program needs on Debian 12. The fonts give the
# designed "MS Sans Serif" a metric-compatible stand-in with every Polish letter; Qt's private
# headers give window placement the screen's own pixels and let a test switch accessibility
# on as a connected screen reader would; Xvfb,
# openbox and xprop (x11-utils) give the window-placement test a window manager's frame; a
# session bus (dbus), the accessibility bus (at-spi2-core), its Python bindings and Python's
# D-Bus module carry the tests of what an assistive tool sends through it, and busctl
# (systemd) introspects the program there.
# Qt's translation tools (lupdate, lrelease and their CMake package) compile the program's
# translations, and Qt's own Ukrainian and Polish translations are built into it.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libgl-dev fonts-liberation2 fonts-dejavu-core desktop-file-utils appstream xvfb xauth openbox x11-utils
                dbus at-spi2-core python3-pyatspi python3-dbus systemd
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# What the game played by ear with the Orca screen reader needs (tests/screenreader): Orca and
# its Python accessibility bindings, the accessibility bus, a session bus, speech-dispatcher
# with espeak-ng (speaking into ALSA's null device: no sound card needed) and xdotool for the
# keys; Xvfb, openbox and xprop as above; the locales' sources for the Ukrainian desktop the
# game is also played on.
screenreader_packages=(orca python3-pyatspi at-spi2-core dbus-daemon speech-dispatcher
                       speech-dispatcher-espeak-ng espeak-ng xdotool xvfb openbox x11-utils
                       locales)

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

# Configures and builds one of the configurations of CMakePresets.json (plain, asan, fuzz,
# release, package, windows), each in its own folder:
#   build_preset PRESET [TARGET...] [-- CMAKE_OPTION...]
# Configuring again each time is quick and makes a changed preset take effect.
build_preset() {
    local preset=$1
    shift
    local targets=() options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        targets+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    options=("$@")
    (cd "$root" && cmake --preset "$preset" "${options[@]}" >/dev/null)
    local target_args=()
    [ ${#targets[@]} -gt 0 ] && target_args=(--target "${targets[@]}")
    (cd "$root" && cmake --build --preset "$preset" --parallel "$(nproc 2>/dev/null || echo 2)" "${target_args[@]}")
}

# Commands to run when the script exits, however it exits; each call adds one.
rachuski_cleanups=()
on_exit() {
    rachuski_cleanups+=("$1")
    trap 'for c in "${rachuski_cleanups[@]}"; do eval "$c" || true; done' EXIT
}

# A temporary folder that is removed when the script exits, its path put into the variable
# named (not printed: a subshell's exit would remove it at once).
#   temp_dir VAR [NAME]
temp_dir() {
    local -n into=$1
    into=$(mktemp -d "/tmp/${2:-rachuski}.XXXXXX")
    on_exit "rm -rf '$into'"
}

# Starts a private desktop for the rest of the script, the one the tests run on
# (tests/desktop/desktop.py), and points DISPLAY and XDG_RUNTIME_DIR at it.
#   start_desktop [SCREEN] [DESKTOP_OPTION...]   (default 1280x1024x24); sets RACHUSKI_XSERVER_PID
start_desktop() {
    ensure_packages xvfb x11-utils python3
    local dir
    dir=$(mktemp -d /tmp/rachuski-desktop.XXXXXX)
    on_exit "python3 '$root/tests/desktop/desktop.py' stop '$dir'; rm -rf '$dir'"
    python3 "$root/tests/desktop/desktop.py" start "$dir" "${@:2}" \
        -screen 0 "${1:-1280x1024x24}" -dpi 96 -nolisten tcp >/dev/null
    eval "$(python3 "$root/tests/desktop/desktop.py" env "$dir")"
}
