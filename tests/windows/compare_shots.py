#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts each window's picture under Wine beside the Linux build's picture of the same window
and checks that their client areas have the same size; prints how many client pixels differ
(text is rasterised by different engines, so some always do), for review at 1:1.

    compare_shots.py WINE_FOLDER LINUX_FOLDER OUTPUT_FOLDER
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import xshot  # noqa: E402

# Client-area heights in pixels (the designed twips / 15); above them is the menu bar,
# drawn in the system's menu font, which differs between the systems.
CLIENT_HEIGHT = {
    "start": 389, "pomoc": 235, "frmAbout": 237,
    "dodawanie": 406, "odejmowanie": 425, "mnozenie": 389, "dzielenie": 406,
}


def main(wine_dir, linux_dir, out_dir):
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    failures = 0
    compared = 0
    for wine_png in sorted(pathlib.Path(wine_dir).glob("*.png")):
        linux_png = pathlib.Path(linux_dir) / wine_png.name
        if not linux_png.exists():
            continue
        wine, linux = xshot.load_png(str(wine_png)), xshot.load_png(str(linux_png))
        # Wine draws the caption and border of a tool window (the About box) itself: the
        # client area then lies inside that frame.
        frame = (wine.width - linux.width) // 2
        if frame > 0 and wine.height > linux.height:
            wine = wine.crop(frame, 0, linux.width, wine.height - frame)
        xshot.side_by_side(wine, linux, str(out / wine_png.name))
        compared += 1
        client_h = CLIENT_HEIGHT.get(wine_png.stem.split("-")[0])
        line = "%-26s wine %3d x %3d  linux %3d x %3d" % (
            wine_png.stem, wine.width, wine.height, linux.width, linux.height)
        if frame > 0:
            line += "  (inside Wine's %d px frame)" % frame
        if client_h is None:
            print(line)
            continue
        ok = wine.width == linux.width and wine.height >= client_h and linux.height >= client_h
        differ = 0
        if ok:
            for y in range(client_h):
                wrow = wine.rows[wine.height - client_h + y]
                lrow = linux.rows[linux.height - client_h + y]
                differ += sum(1 for a, b in zip(wrow, lrow)
                              if max(abs(p - q) for p, q in zip(a, b)) > 48)
            line += "  above the client %2d / %2d px, client pixels differing: %5.2f %%" % (
                wine.height - client_h, linux.height - client_h,
                100.0 * differ / (client_h * wine.width))
        else:
            line += "  FAIL: the client areas differ in size"
            failures += 1
        print(line)
    print("compared %d windows" % compared)
    return 1 if failures or compared == 0 else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
