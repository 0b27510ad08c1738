#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a throw-away prefix and checks what lands there: exactly the
# expected files, icons of the size their folder says, a desktop entry and metainfo that the
# freedesktop and AppStream validators accept and that name the licence and no web address,
# and a machine-readable copyright file.
#   check_install.sh BUILD_DIR APP_ID SOURCE_DIR
set -euo pipefail

build=$1
id=$2
source=$3
prefix=$(mktemp -d /tmp/rachuski-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/rachuski
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/doc/rachuski/copyright
    share/doc/rachuski/changelog.gz
    share/man/man1/rachuski.1.gz
)
sizes=(16 22 24 32 48 64 128 256)
for n in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${n}x${n}/apps/$id.png")
done

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$found" != "$wanted" ]; then
    fail "installed files differ from the expected ones (< missing, > unexpected):"
    diff <(echo "$wanted") <(echo "$found") || true
fi

[ -x "$prefix/bin/rachuski" ] || fail "bin/rachuski is not executable"

# The width and height in a PNG's header (bytes 16 to 23, big-endian).
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", $3 * 256 + $4 + ($1 * 256 + $2) * 65536, $7 * 256 + $8 + ($5 * 256 + $6) * 65536 }'
}
for n in "${sizes[@]}"; do
    icon="$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
    [ -f "$icon" ] || continue
    got=$(png_size "$icon")
    [ "$got" = "${n}x${n}" ] || fail "$icon is $got"
done

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if [ -f "$desktop" ]; then
    # No error, and no warning or hint either.
    said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop"
    [ -z "$said" ] || fail "desktop-file-validate: $said"
    # The entry starts the installed program and names the installed icon.
    grep -qx 'Exec=rachuski' "$desktop" || fail "Exec is not the installed program"
    grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
    grep -qx 'Name=rachuśki' "$desktop" || fail "Name is not rachuśki"
    grep -q '^Categories=.*Education;' "$desktop" || fail "not in the Education category"
fi
if [ -f "$metainfo" ]; then
    # --strict: a warning or an informational note fails too.
    appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        fail "the metainfo does not name the program's licence"
    # The project has no web site or public repository: no homepage, no screenshot address.
    if grep -Eq '<url|<screenshot|https?://' "$metainfo"; then
        fail "the metainfo points to a web address"
    fi
fi

copyright="$prefix/share/doc/rachuski/copyright"
if [ -f "$copyright" ]; then
    # Machine-readable (DEP-5): every file of the program under GPL-3.0-or-later.
    head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    grep -Pzoq 'Files: \*\nCopyright: [^\n]+\nLicense: GPL-3.0-or-later\n' "$copyright" ||
        fail "the copyright file does not put every file under GPL-3.0-or-later"
fi

if [ $status -eq 0 ]; then
    echo "install tree: ${#expected[@]} files as expected, entry and metainfo valid"
fi
exit $status
