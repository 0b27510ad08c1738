#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the vector sources in src/ into the pictures the program loads.

rsvg-convert rasterises each SVG at its exact pixel size; this script then
cuts the alpha channel to on/off, reduces the picture to its colour budget
and writes GIF, JPEG, PNG or ICO.  The ICO writer is our own so that each
icon keeps the palette depth it was designed for (4 or 8 bits) with a 1-bit
mask, which Pillow's own ICO writer cannot do.

    render.py                 render everything into this folder
                              (and the 2x and desktop icon sets below it)
    render.py --check         print what each rendered file holds
    render.py --preview DIR   write enlarged previews on their real grounds
"""

import argparse
import collections
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "src")

WINDOW = (0xC0, 0xC0, 0xFF)   # back colour of the menu and the drill windows
BLUE_SLOT = (0x00, 0x00, 0xFF)
DIALOG = (0xF0, 0xF0, 0xF0)   # a typical button-face colour, for previews


class Pic:
    """One output file.

    colours: how many colours the opaque pixels may use (a transparent index,
    where there is one, comes on top).  method: "popular" keeps the most used
    distinct colours of flat cartoon art exactly; "mediancut" suits shaded art.
    ground: what the picture is shown on, used for previews and as the colour
    behind a GIF's transparent index.

    exact: a full-colour PNG with smooth alpha, no colour budget (the 2x set
    and the desktop icons, where nothing asks for the old formats' limits).
    """

    def __init__(self, src, out, size, colours=None, method="mediancut",
                 transparent=True, ground=WINDOW, bpp=8, sizes=None,
                 palette=None, exact=False):
        self.src, self.out, self.size = src, out, size
        self.colours, self.method = colours, method
        self.transparent, self.ground = transparent, ground
        self.bpp, self.sizes, self.palette = bpp, sizes, palette
        self.exact = exact

    @property
    def kind(self):
        return os.path.splitext(self.out)[1][1:]


PICTURES = [
    # Application icon: 64 px first so a plain image load gets the big one.
    Pic("rachuski", "rachuski.ico", (64, 64), 256, transparent=False,
        sizes=[64, 48, 32, 24, 16]),
    Pic("rachuski", "rachuski-64.png", (64, 64), 256, transparent=False),
    Pic("menu", "menu.jpg", (320, 200), transparent=False),
    Pic("arrow", "arrow.gif", (14, 14), 3, method="popular"),
    # A GIF palette holds 256 entries, one of them the transparent one.
    Pic("dodawanie-decoration", "dodawanie-decoration.gif", (63, 70), 255),
    Pic("dodawanie-reward", "dodawanie-reward.gif", (45, 50), 32),
    Pic("dodawanie", "dodawanie.ico", (32, 32), 16, method="popular", bpp=4,
        ground=DIALOG),
    Pic("odejmowanie-background", "odejmowanie-background.gif", (135, 129),
        255),
    Pic("odejmowanie", "odejmowanie.ico", (32, 32), 256, ground=DIALOG),
    Pic("mnozenie-decoration", "mnozenie-decoration.gif", (80, 67), 16,
        method="popular"),
    # Exactly the yellow and black of its source.
    Pic("mnozenie-reward", "mnozenie-reward.gif", (30, 30),
        palette=[(0xFF, 0xE0, 0x00), (0, 0, 0)]),
    Pic("mnozenie", "mnozenie.ico", (32, 32), 256, ground=DIALOG),
    Pic("dzielenie-decoration", "dzielenie-decoration.gif", (70, 61), 8,
        method="popular"),
    Pic("dzielenie-reward", "dzielenie-reward.ico", (32, 32), 16,
        method="popular", bpp=4, ground=BLUE_SLOT),
    Pic("dzielenie", "dzielenie.ico", (32, 32), 256, ground=DIALOG),
    Pic("pomoc", "pomoc.ico", (32, 32), 256, ground=DIALOG),
    Pic("about", "about.gif", (116, 78), 11, method="popular", ground=DIALOG),
    Pic("about-icon", "about.ico", (32, 32), 16, method="popular", bpp=4,
        ground=DIALOG),
]


def double(pic):
    """The 2x rendering that high-density screens draw in place of pic: the
    same source at twice the size, next to it as "<name>@2x.png".  An icon
    image (drawn at 32 x 32) doubles its 32 px entry."""
    w, h = (32, 32) if pic.kind == "ico" else pic.size
    stem = os.path.splitext(pic.out)[0]
    return Pic(pic.src, os.path.join("2x", stem + "@2x.png"), (2 * w, 2 * h),
               transparent=pic.transparent, ground=pic.ground, exact=True)


def read_table(path):
    """The picture table that the build and the tests read too: {file: (size, use)} and the
    sizes of the desktop icons."""
    files, icon_sizes = {}, []
    with open(path, encoding="utf-8") as table:
        for line in table:
            cols = line.split()
            if not cols or cols[0].startswith("#"):
                continue
            if cols[0] == "desktop-icon-sizes":
                icon_sizes = [int(c) for c in cols[1:]]
            else:
                w, h = cols[1].split("x")
                files[cols[0]] = ((int(w), int(h)), cols[2])
    return files, icon_sizes


TABLE, ICON_SIZES = read_table(os.path.join(HERE, "pictures.txt"))
if {p.out: p.size for p in PICTURES} != {f: s for f, (s, _) in TABLE.items()}:
    sys.exit("render.py: PICTURES and pictures.txt name different files or sizes")

# The pictures the windows draw get a 2x rendering.
PICTURES += [double(p) for p in PICTURES if TABLE[p.out][1] == "drawn"]

# The application icon for desktop menus.
PICTURES += [Pic("rachuski", os.path.join("icons", "rachuski-%d.png" % n),
                 (n, n), transparent=False, exact=True) for n in ICON_SIZES]


# ---------------------------------------------------------------- rasterise

def rasterise(svg, size, tmp):
    w, h = size
    png = os.path.join(tmp, "%s-%dx%d.png" % (os.path.basename(svg), w, h))
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png",
                    "-o", png, svg], check=True)
    im = Image.open(png).convert("RGBA")
    if im.size != (w, h):
        sys.exit("%s rendered at %s, wanted %s" % (svg, im.size, size))
    return im


def split_alpha(im, transparent):
    """Returns RGB pixels and on/off opacity.  Half-covered edge pixels keep
    their own (straight, not premultiplied) colour, so a dark outline stays
    dark right to its rim instead of fading into a halo."""
    rgba = list(im.getdata())
    if not transparent:
        return [p[:3] for p in rgba], [True] * len(rgba)
    return [p[:3] for p in rgba], [p[3] >= 128 for p in rgba]


# ---------------------------------------------------------------- palettes

def dist2(a, b):
    # Weighted RGB distance: rough, but keeps greens and skin tones apart
    # better than plain Euclidean.
    dr, dg, db = a[0] - b[0], a[1] - b[1], a[2] - b[2]
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db


NEAR = 9 * 12 * 12   # shades closer than this count as one colour


def is_blend(c, palette):
    """Whether c is (nearly) an anti-aliasing blend of two palette colours:
    a thick outline leaves many such pixels, but they are not a colour of
    the drawing."""
    wts = (3, 4, 2)
    for i, a in enumerate(palette):
        for b in palette[i + 1:]:
            ab = [b[k] - a[k] for k in range(3)]
            ac = [c[k] - a[k] for k in range(3)]
            den = sum(w * d * d for w, d in zip(wts, ab))
            t = sum(w * x * y for w, x, y in zip(wts, ab, ac)) / den
            if 0 < t < 1:
                p = [a[k] + t * ab[k] for k in range(3)]
                if dist2(c, p) <= NEAR / 4:
                    return True
    return False


def popular_palette(pixels, n, seed=()):
    """Picks palette colours among the colours the drawing really uses.

    Near-identical shades are folded together.  The flat areas' colours go
    in first, exactly as drawn (median cut would average them into duller
    ones); spare entries then go, one by one, to whichever shade lowers the
    total error most, which is usually an edge shade that smooths outlines.
    """
    hist = collections.Counter(pixels)
    clusters = []                        # [representative, pixel count]
    for c in sorted(hist, key=lambda c: (-hist[c], c)):
        for cl in clusters:
            if dist2(c, cl[0]) <= NEAR:
                cl[1] += hist[c]
                break
        else:
            clusters.append([c, hist[c]])
    clusters.sort(key=lambda cl: -cl[1])
    clusters = clusters[:128]
    reps = [cl[0] for cl in clusters]
    counts = [cl[1] for cl in clusters]

    chosen = list(seed)
    flat = max(8, len(pixels) // 100)    # an area, not an edge
    for r, w in zip(reps, counts):
        if len(chosen) < n and w >= flat and \
                all(dist2(r, c) > 4 * NEAR for c in chosen) and \
                not is_blend(r, chosen):
            chosen.append(r)

    err = [min([1 << 40] + [dist2(r, c) for c in chosen]) for r in reps]
    while len(chosen) < n:
        best = None
        for k, cand in enumerate(reps):
            if cand in chosen:
                continue
            gain = sum(w * (e - dist2(r, cand))
                       for r, w, e in zip(reps, counts, err)
                       if dist2(r, cand) < e)
            if best is None or gain > best[0]:
                best = (gain, k)
        if best is None:
            break
        chosen.append(reps[best[1]])
        err = [min(e, dist2(r, reps[best[1]])) for e, r in zip(err, reps)]
    return chosen[len(seed):]


def mediancut_palette(pixels, n):
    strip = Image.new("RGB", (len(pixels), 1))
    strip.putdata(pixels)
    q = strip.quantize(n, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.NONE)
    flat = q.getpalette()
    used = sorted(set(q.getdata()))
    return [tuple(flat[3 * i:3 * i + 3]) for i in used]


def choose_palette(pic, pixels, n, must=()):
    if pic.palette:
        return list(pic.palette)
    pool = list(must)
    hist = collections.Counter(pixels)
    room = n - len(pool)
    if len(hist) <= room:
        extra = sorted(hist, key=lambda c: (-hist[c], c))
    elif pic.method == "popular":
        extra = popular_palette(pixels, n, seed=pool)
    else:
        extra = mediancut_palette(pixels, room)
    for c in extra:
        if c not in pool:
            pool.append(c)
    return pool[:n]


def map_to(palette, pixels):
    cache = {}
    out = []
    for p in pixels:
        i = cache.get(p)
        if i is None:
            i = min(range(len(palette)), key=lambda k: (dist2(p, palette[k]), k))
            cache[p] = i
        out.append(i)
    return out


def reduce(pic, im, n, must=()):
    """Returns (palette, index per pixel, opaque per pixel) for one image."""
    rgb, opaque = split_alpha(im, pic.transparent)
    solid = [c for c, o in zip(rgb, opaque) if o]
    palette = choose_palette(pic, solid, n, must)
    return palette, map_to(palette, rgb), opaque


# ---------------------------------------------------------------- writers

def write_gif(pic, im, path):
    palette, idx, opaque = reduce(pic, im, min(pic.colours or 255, 255))
    t = len(palette)
    flat = [v for c in palette + [pic.ground] for v in c]
    out = Image.new("P", im.size)
    out.putpalette(flat)
    out.putdata([i if o else t for i, o in zip(idx, opaque)])
    out.save(path, "GIF", transparency=t, optimize=False)


def write_png(pic, im, path):
    if pic.exact:
        if not pic.transparent:
            flat = Image.new("RGBA", im.size, pic.ground + (255,))
            flat.alpha_composite(im)
            im = flat.convert("RGB")
        im.save(path, "PNG", optimize=True)
        return
    palette, idx, _ = reduce(pic, im, pic.colours)
    out = Image.new("P", im.size)
    out.putpalette([v for c in palette for v in c])
    out.putdata(idx)
    out.save(path, "PNG", optimize=False)


def write_jpeg(pic, im, path):
    flat = Image.new("RGB", im.size, pic.ground)
    flat.paste(im, mask=im.getchannel("A"))
    # 4:4:4 keeps the purple lettering and red costume free of colour smear.
    flat.save(path, "JPEG", quality=90, subsampling=0, optimize=False)


def ico_image(pic, im):
    """One BMP-in-ICO image: header, palette, XOR indices, AND mask."""
    w, h = im.size
    bpp = pic.bpp
    if pic.transparent:
        # Transparent pixels carry black, so that the XOR stage leaves the
        # screen as it is.
        palette, idx, opaque = reduce(pic, im, 1 << bpp, must=[(0, 0, 0)])
        black = palette.index((0, 0, 0))
        idx = [i if o else black for i, o in zip(idx, opaque)]
    else:
        palette, idx, opaque = reduce(pic, im, 1 << bpp)
    pal = palette + [(0, 0, 0)] * ((1 << bpp) - len(palette))

    xor_stride = ((w * bpp + 31) // 32) * 4
    and_stride = ((w + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for y in range(h - 1, -1, -1):          # bitmaps run bottom-up
        row = idx[y * w:(y + 1) * w]
        if bpp == 8:
            line = bytearray(row)
        else:
            line = bytearray((row[x] << 4) | (row[x + 1] if x + 1 < w else 0)
                             for x in range(0, w, 2))
        xor += line + bytes(xor_stride - len(line))
        bits = bytearray(and_stride)
        for x in range(w):
            if not opaque[y * w + x]:
                bits[x >> 3] |= 0x80 >> (x & 7)
        mask += bits

    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    colours = b"".join(struct.pack("BBBB", c[2], c[1], c[0], 0) for c in pal)
    return header + colours + bytes(xor) + bytes(mask)


def write_ico(pic, images, path):
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for im in images:
        w, h = im.size
        blob = ico_image(pic, im)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256,
                                   16 if pic.bpp == 4 else 0, 0, 1, pic.bpp,
                                   len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)))
        f.write(b"".join(entries) + b"".join(blobs))


def render(pic, tmp):
    svg = os.path.join(SRC, pic.src + ".svg")
    path = os.path.join(HERE, pic.out)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if pic.kind == "ico":
        sizes = pic.sizes or [pic.size[0]]
        write_ico(pic, [rasterise(svg, (s, s), tmp) for s in sizes], path)
    else:
        im = rasterise(svg, pic.size, tmp)
        {"gif": write_gif, "png": write_png, "jpg": write_jpeg}[pic.kind](
            pic, im, path)
    print("rendered", pic.out)


# ---------------------------------------------------------------- checks

def frames(path):
    """Every image in a file, largest first (an ICO may hold several)."""
    im = Image.open(path)
    if path.endswith(".ico"):
        return [(im.ico.getimage(s), s) for s in sorted(im.ico.sizes(),
                                                        reverse=True)]
    return [(im, im.size)]


def ico_directory(path):
    """(sizes, bit depths) of an ICO's entries, in file order."""
    with open(path, "rb") as f:
        data = f.read()
    n = struct.unpack_from("<H", data, 4)[0]
    sizes = [data[6 + 16 * i] or 256 for i in range(n)]
    depths = [struct.unpack_from("<H", data, 6 + 16 * i + 6)[0]
              for i in range(n)]
    return sizes, depths


def check():
    """Prints what each file holds; returns how many break their design."""
    bad = 0
    for pic in PICTURES:
        path = os.path.join(HERE, pic.out)
        im = Image.open(path)
        info = "%-28s %-4s %3dx%-3d" % (pic.out, im.format, *im.size)
        notes = []
        if im.size != pic.size:
            notes.append("size")
        if pic.kind == "ico":
            sizes, depths = ico_directory(path)
            info += " entries %s at %s bpp" % (sizes, sorted(set(depths)))
            if set(depths) != {pic.bpp} or sizes != (pic.sizes or [pic.size[0]]):
                notes.append("entries")
        elif im.mode == "P":
            info += " palette of %d" % (len(im.getpalette()) // 3)
        budget = len(pic.palette) if pic.palette else pic.colours
        for i, (fr, _) in enumerate(frames(path)):
            rgba = fr.convert("RGBA")
            alphas = set(rgba.getchannel("A").getdata())
            colours = len({p[:3] for p in rgba.getdata() if p[3]})
            if i == 0:
                info += ", %d colours%s" % (
                    colours, " + transparent" if 0 in alphas else "")
            if budget and colours > budget:
                notes.append("%d colours" % colours)
            if pic.exact:
                if not pic.transparent and alphas != {255}:
                    notes.append("transparency")
                continue
            if not alphas <= {0, 255}:
                notes.append("partial alpha")
            if pic.transparent != (0 in alphas):
                notes.append("transparency")
        if notes:
            bad += 1
            info += "  <-- " + ", ".join(notes)
        print(info)
    return bad


def preview(folder):
    """Enlarged copies of each rendered file on the colour it is shown on."""
    os.makedirs(folder, exist_ok=True)
    for pic in PICTURES:
        path = os.path.join(HERE, pic.out)
        if not os.path.exists(path):
            continue
        for fr, size in frames(path):
            rgba = fr.convert("RGBA")
            ground = Image.new("RGBA", rgba.size, pic.ground + (255,))
            ground.alpha_composite(rgba)
            scale = max(2, 480 // max(rgba.size))
            big = ground.resize((rgba.size[0] * scale, rgba.size[1] * scale),
                                Image.Resampling.NEAREST)
            stem = os.path.splitext(os.path.basename(pic.out))[0] + "-" + pic.kind
            if len(frames(path)) > 1:
                stem += "-%d" % rgba.size[0]
            big.convert("RGB").save(os.path.join(folder, stem + ".png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--preview", metavar="DIR")
    ap.add_argument("names", nargs="*", help="only these outputs")
    args = ap.parse_args()
    if args.check:
        sys.exit(1 if check() else 0)
    if args.preview:
        preview(args.preview)
        return
    with tempfile.TemporaryDirectory() as tmp:
        for pic in PICTURES:
            if not args.names or pic.out in args.names or pic.src in args.names:
                render(pic, tmp)


if __name__ == "__main__":
    main()
