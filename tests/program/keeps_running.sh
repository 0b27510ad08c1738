#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program reads no command line and has no way to end but its windows: it passes when it
# is still running after the given seconds (timeout's 124).
#   keeps_running.sh SECONDS PROGRAM
set -euo pipefail
status=0
timeout -s TERM "$1" "$2" || status=$?
[ "$status" -eq 124 ] || { echo "$(basename "$2") ended with $status" >&2; exit 1; }
echo "$(basename "$2"): ran $1 s without ending"
