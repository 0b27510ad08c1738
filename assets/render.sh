#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-renders every picture in this folder from its vector source in src/.
# The program's build uses the committed results only; run this after
# editing a source.  Needs rsvg-convert and Pillow, installed when missing.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"
cd "$(dirname "$0")"

# Debian's own Python, where python3-pil lands (a pyenv or venv python3
# earlier on PATH would not see it).
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

ensure_packages librsvg2-bin python3-pil

"$PY" render.py "$@"
"$PY" render.py --check
