#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a virtual X server under the openbox window manager, so that its
# windows get a real frame and title bar.
#   with-openbox.sh PROGRAM [ARGUMENTS...]
#   RACHUSKI_XVFB_SCREEN   the screen's size and depth (1024x768x24)
set -euo pipefail
exec xvfb-run -a -s "-screen 0 ${RACHUSKI_XVFB_SCREEN:-1024x768x24} -nolisten tcp" bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # Windows shown before the window manager runs may never learn of their frame: wait
    # until it has announced itself on the root window.
    ready=0
    for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            ready=1
            break
        fi
        sleep 0.05
    done
    status=0
    if [ "$ready" = 1 ]; then
        QT_QPA_PLATFORM=xcb "$@" || status=$?
    else
        echo "openbox did not start" >&2
        status=1
    fi
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    exit "$status"
' with-openbox "$@"
