#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program reads nothing from its command line, not even Qt's own options. Each case starts
# it with one of them for a few seconds, under the platform the environment names:
# - "-platform nosuchplatform" would make Qt end it at once; it must still run when stopped;
# - "-stylesheet FILE" would make Qt read FILE; FILE is a named pipe, which nobody may open
#   for reading while the program runs.
#   qt_options.sh PROGRAM
set -uo pipefail
program=$1
seconds=3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# Both cases run at the same time.
timeout -s TERM "$seconds" "$program" -platform nosuchplatform 2>"$dir/platform.err" &
platform=$!

mkfifo "$dir/style.qss"
timeout -s TERM "$seconds" "$program" -stylesheet "$dir/style.qss" 2>/dev/null &
stylesheet=$!
# Opening a named pipe for writing waits until someone opens it for reading.
if timeout "$seconds" bash -c 'exec 3>"$1"' opener "$dir/style.qss"; then
    echo "FAIL: with -stylesheet FILE the program opened FILE" >&2
    failed=1
fi
status=0
wait "$stylesheet" || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL: with -stylesheet FILE the program ended with status $status" >&2
    failed=1
fi

status=0
wait "$platform" || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL: with -platform nosuchplatform the program ended with status $status:" >&2
    cat "$dir/platform.err" >&2
    failed=1
fi

[ "$failed" = 0 ] && echo "PASS: Qt's options on the command line changed nothing"
exit "$failed"
