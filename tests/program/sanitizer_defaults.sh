#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitized program carries its sanitizer options itself, so that it runs by hand as it
# runs in the tests: with nothing in ASAN_OPTIONS but "help", AddressSanitizer lists the
# options in effect as the program starts.
#   sanitizer_defaults.sh PROGRAM
set -uo pipefail
program=$1
help=$(ASAN_OPTIONS=help=1 QT_QPA_PLATFORM=offscreen timeout -s TERM 2 "$program" 2>&1 >/dev/null)
failed=0
# OPTION VALUE: the value AddressSanitizer reports for OPTION.
expect() {
    local value
    value=$(printf '%s\n' "$help" | grep -A1 -x "[[:space:]]*$1" | sed -n 's/.*(Current Value: \(.*\))$/\1/p')
    if [ "$value" != "$2" ]; then
        echo "FAIL: $1 is ${value:-not listed}, not $2" >&2
        failed=1
    fi
}
# LeakSanitizer's final check crashed on X now and then while following __tls_get_addr.
expect intercept_tls_get_addr false
[ "$failed" = 0 ] && echo "PASS: the program's built-in sanitizer options are in effect"
exit "$failed"
