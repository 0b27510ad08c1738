#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-renders every picture in this folder from its vector source in src/.
# The program's build uses the committed results only; run this after
# editing a source.  Needs rsvg-convert and Pillow, installed when missing.
set -euo pipefail
cd "$(dirname "$0")"

# Debian's own Python, where python3-pil lands (a pyenv or venv python3
# earlier on PATH would not see it).
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

need=()
command -v rsvg-convert >/dev/null 2>&1 || need+=(librsvg2-bin)
"$PY" -c 'import PIL' >/dev/null 2>&1 || need+=(python3-pil)
if [ ${#need[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y "${need[@]}" ||
        { "${sudo[@]}" apt-get update && "${sudo[@]}" apt-get install -y "${need[@]}"; }
fi

"$PY" render.py "$@"
"$PY" render.py --check
