#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The virtual X servers the tests run on, one a CTest fixture (tests/CMakeLists.txt): a set-up
# test starts it, the tests that need it run on it, a clean-up test stops it. Its state (the
# display number, the process ids, a runtime folder for Qt) is kept in a folder of its own.
#   xserver.sh start DIR WM [XVFB_ARGUMENT...]   WM: openbox, openbox:CONFIG_FILE, or none
#   xserver.sh run DIR PROGRAM [ARGUMENT...]
#   xserver.sh stop DIR
set -euo pipefail
command=$1 dir=$2
shift 2

ours() {
    # Only the server or window manager started here, not a process that took its id later.
    case $(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null) in
    "Xvfb -displayfd 3 "* | "openbox --sm-disable "*) return 0 ;;
    esac
    return 1
}

stop() {
    local file pid _
    for file in "$dir/wm.pid" "$dir/xvfb.pid"; do
        [ -f "$file" ] || continue
        pid=$(cat "$file")
        ours "$pid" || continue
        kill "$pid" 2>/dev/null || true
        # A server still shutting down has given up its lock but not its socket yet: one
        # started now may get the same display and then lose its socket when this one ends.
        for _ in $(seq 200); do
            ours "$pid" || break
            sleep 0.05
        done
        ours "$pid" && kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}

case $command in
start)
    wm=$1
    shift
    stop
    mkdir -p "$dir/runtime"
    chmod 700 "$dir/runtime"
    # Nothing of ctest's own output is left open in the servers, so that ctest does not wait
    # for them at the end of this set-up test.
    # -noreset: a server resets when its last client leaves, and refuses the next one meanwhile.
    Xvfb -displayfd 3 -noreset "$@" 3>"$dir/display" </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    [ -s "$dir/display" ] || { echo "the virtual X server did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$dir/display")"
    # The display is ours only once a client gets through to it.
    for _ in $(seq 100); do
        xprop -root >/dev/null 2>&1 && break
        sleep 0.05
    done
    xprop -root >/dev/null 2>&1 || { echo "the virtual X server $DISPLAY takes no client" >&2; exit 1; }
    if [ "${wm%%:*}" = openbox ]; then
        config=()
        [ "$wm" = openbox ] || config=(--config-file "${wm#openbox:}")
        openbox --sm-disable "${config[@]}" </dev/null >/dev/null 2>&1 &
        echo $! >"$dir/wm.pid"
        # Windows shown before the window manager runs may never learn of their frame: wait
        # until it has announced itself on the root window.
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.05
        done
        # Ours, not one that gave up at once on finding another window manager there.
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
            kill -0 "$(cat "$dir/wm.pid")" 2>/dev/null ||
            { echo "openbox did not start" >&2; exit 1; }
    fi
    echo "virtual X server $DISPLAY ($*) ${wm/#none/without a window manager}"
    ;;
run)
    [ -s "$dir/display" ] || { echo "no virtual X server in $dir" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$dir/display")" XDG_RUNTIME_DIR="$dir/runtime"
    exec "$@"
    ;;
stop)
    stop
    ;;
*)
    echo "usage: xserver.sh start|run|stop DIR ..." >&2
    exit 2
    ;;
esac
