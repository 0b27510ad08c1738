#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package CPack made: lintian finds no error, the control data and the
# files are right, every library the program needs comes from a package it depends on, dpkg
# accepts it on this machine, and the program, unpacked into a throw-away root, starts under
# the offscreen platform and keeps running.
#   check_deb.sh FOLDER APP_ID     (the one rachuski_*.deb in FOLDER)
set -euo pipefail
debs=("$1"/rachuski_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package in $1: ${debs[*]}"; exit 1; }
deb=${debs[0]}
id=$2
echo "package: $deb"

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

echo "--- lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

echo "--- control data"
dpkg-deb --field "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = education ] || fail "section is not education"
# The project has no web site: the package names none.
[ -z "$(field Homepage)" ] || fail "the package names a homepage"
# The package names in Depends, one a line, without their versions.
depends=$(field Depends | tr ',' '\n' | awk '{print $1}')
for needed in fonts-liberation2 libc6 libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -Fqx "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

echo "--- files"
files=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort)
echo "$files"
for f in usr/bin/rachuski "usr/share/applications/$id.desktop" \
         "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "usr/share/icons/hicolor/48x48/apps/$id.png" usr/share/doc/rachuski/copyright \
         usr/share/doc/rachuski/changelog.gz usr/share/man/man1/rachuski.1.gz; do
    grep -qx "$f" <<<"$files" || fail "the package lacks $f"
done

unpacked=$(mktemp -d /tmp/rachuski-package.XXXXXX)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
program="$unpacked/usr/bin/rachuski"

echo "--- binary"
file "$program"
file "$program" | grep -q ', stripped' || fail "the program is not stripped"
# Each library the program loads must come from a package named in Depends.
for lib in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
    path=$(ldd "$program" | awk -v lib="$lib" '$1 == lib {print $3}')
    [ -n "$path" ] || { fail "$lib is not found"; continue; }
    owner=$(dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null || true)
    owner=${owner%%:*}
    [ -n "$owner" ] || { fail "no package owns $path"; continue; }
    grep -Fqx "$owner" <<<"$depends" || fail "$lib comes from $owner, not in Depends"
done

echo "--- dependencies on this machine"
dpkg --dry-run --install "$deb" || fail "dpkg would not install the package"

echo "--- start"
# The program reads no command line and has no way to end but its windows: it passes when
# it is still running after a few seconds (timeout's 124) and printed no warning beyond
# the offscreen platform's own notes.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>"$unpacked/stderr.txt"
code=$?
set -e
cat "$unpacked/stderr.txt"
[ $code -eq 124 ] || fail "the installed program ended with status $code instead of running"
if grep -v -e '^QStandardPaths: XDG_RUNTIME_DIR' -e '^This plugin does not support' \
        "$unpacked/stderr.txt" | grep -q .; then
    fail "the installed program printed warnings"
fi

if [ $status -eq 0 ]; then
    echo "package: all checks passed"
fi
exit $status
