#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source archive handed out, unpacked where no git repository is above it, builds the
# same three files with scripts/windows, and the source archive it makes holds the same files
# as the one it came from.
#   check_source_archive.sh DIST/rachuski-VERSION   (its -src.tar.gz beside the others)
set -euo pipefail
dist=$1
archive="$dist-src.tar.gz"
work=$(mktemp -d /tmp/rachuski-source.XXXXXX)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work"
unpacked="$work/$(basename "$dist")-src"
[ -d "$unpacked" ] || { echo "FAIL: $archive does not unpack into $(basename "$unpacked")/"; exit 1; }
# No repository above it to fall back on.
(cd "$unpacked" && GIT_CEILING_DIRECTORIES="$work" bash scripts/windows) ||
    { echo "FAIL: scripts/windows failed in the unpacked source archive"; exit 1; }
status=0
made="$unpacked/build-windows/dist/$(basename "$dist")"
for f in setup.exe windows.zip src.tar.gz; do
    [ -s "$made-$f" ] || { echo "FAIL: the unpacked source archive did not make $(basename "$made")-$f"; status=1; }
done
files() { tar -tzf "$1" | sed 's,/$,,' | LC_ALL=C sort; }
if [ -s "$made-src.tar.gz" ] && ! cmp -s <(files "$archive") <(files "$made-src.tar.gz"); then
    diff <(files "$archive") <(files "$made-src.tar.gz") | head -n 20 || true
    echo "FAIL: the source archive made from the unpacked one holds other files"
    status=1
fi
[ $status -eq 0 ] && echo "the unpacked source archive builds the same three files without git"
exit $status
