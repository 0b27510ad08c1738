#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wine prefix made afresh for a run, and its Wine server ended after it: the set-up and the
# clean-up of a CTest fixture (rachuski_wine_prefix in tests/CMakeLists.txt), and the prefix
# of the Windows benchmark. Debian's Wine here is 64-bit only, which is all our programs need.
#   wine_prefix.sh make PREFIX [FONTS]   FONTS: a folder of the fonts the offscreen platform
#                                         reads (the Linux build's faces, and Wine's own
#                                         "MS Sans Serif", which the Windows program must not
#                                         take for the design font)
#   wine_prefix.sh end PREFIX
set -euo pipefail
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX=$2 WINEDEBUG=-all
# No Mono or Gecko installer prompts while the prefix is made, and no menu entries, icons or
# file types of the prefix's programs in the Linux home folder (winemenubuilder).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
case $1 in
make)
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >"$WINEPREFIX.wineboot.log" 2>&1 ||
        { cat "$WINEPREFIX.wineboot.log" >&2; exit 1; }
    "$wineserver" -w
    if [ -n "${3:-}" ]; then
        rm -rf "$3"
        mkdir -p "$3"
        ln -s /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
            /usr/share/wine/fonts/ms_sans_serif.ttf "$3/"
    fi
    echo "Wine prefix $WINEPREFIX"
    ;;
end)
    "$wineserver" -k >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: wine_prefix.sh make|end PREFIX [FONTS]" >&2
    exit 2
    ;;
esac
