#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the values that sysinfo_wine.exe reads back in its "reg add" cases into the registry
# of $WINEPREFIX with Wine's own reg (the set-up of the sysinfo_wine test, cmake/windows.cmake).
# Run from a folder without a reg.exe of its own, so that Wine's reg is the one found.
set -euo pipefail
wine=/usr/lib/wine/wine64
export WINEDEBUG="${WINEDEBUG:--all}"
regkey='HKLM\SOFTWARE\RachuskiSysinfoTest\RegAdd'
wineserver=/usr/lib/wine/wineserver64
# reg's own complaint goes to its standard output, so it is kept and shown when it fails. A
# call has been seen failing once on a loaded machine with the prefix just made and nothing
# said (Wine's start-up, not the value): it is tried again once, after the Wine server of the
# prefix has settled, and its first complaint stays in the log.
reg() {
    local said
    said=$("$wine" reg add "$regkey" "$@" /f 2>&1) && return 0
    echo "sysinfo_wine: reg add $1 $2 failed (status $?), tried again: $said" >&2
    "$wineserver" -w
    "$wine" reg add "$regkey" "$@" /f >/dev/null
}
reg /v Text /t REG_SZ /d 'C:\Program Files\Tool\tool.exe'
reg /v EmptyText /t REG_SZ /d ''
reg /v Dword /t REG_DWORD /d 0x12345678
reg /v SmallDword /t REG_DWORD /d 0x1234
reg /v Binary /t REG_BINARY /d 414243
reg /v EmptyBinary /t REG_BINARY /d ''
# Two bytes a character, with the closing zero reg always stores: 511 characters make 1024
# bytes, 512 make 1026.
reg /v Text1024 /t REG_SZ /d "$(printf 'a%.0s' {1..511})"
reg /v Text1026 /t REG_SZ /d "$(printf 'a%.0s' {1..512})"
# Expanded by the launcher; the test program sets the variable.
reg /v Expandable /t REG_EXPAND_SZ /d '%RACHUSKI_WORK%\marker.exe'
echo "sysinfo_wine: the reg add values are in $WINEPREFIX"
