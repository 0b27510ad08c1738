# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of X windows without extra packages: xwd's dump read into rows of RGB triples,
cropped, written as PNG and read back from PNG (8-bit RGB or RGBA, as Qt writes them)."""
import struct
import subprocess
import zlib


class Image:
    """Rows of (r, g, b) tuples."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        return self.rows[y][x]

    def crop(self, x, y, w, h):
        return Image(w, h, [row[x:x + w] for row in self.rows[y:y + h]])

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in self.rows)
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


def grab(window):
    """The window's pixels (an X window id, as xdotool gives it, or "root")."""
    target = ["-root"] if window == "root" else ["-id", str(window)]
    data = subprocess.run(["xwd", *target, "-silent"], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bpp, stride, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bpp not in (24, 32):
        raise RuntimeError("only 24- and 32-bit X visuals are read, not %d" % bpp)
    # xwd may say 24 bits for a 32-bit pixel layout: trust the line length.
    n = 4 if stride >= width * 4 else 3
    at = header_size + ncolors * 12
    rows = []
    for y in range(height):
        line = data[at + y * stride:at + y * stride + width * n]
        if byte_order == 0:  # LSBFirst: B G R (X)
            rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, width * n, n)])
        else:  # (X) R G B
            o = n - 3
            rows.append([(line[i + o], line[i + o + 1], line[i + o + 2])
                         for i in range(0, width * n, n)])
    return Image(width, height, rows)


def load_png(path):
    """An 8-bit RGB or RGBA PNG, not interlaced."""
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if depth != 8 or colour not in (2, 6):
        raise RuntimeError("%s: only 8-bit RGB or RGBA is read" % path)
    n = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * n
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, n)])
        prev = line
    return Image(width, height, rows)


def side_by_side(left, right, path, gap=8):
    """Both pictures next to each other on grey, for review at 1:1."""
    height = max(left.height, right.height)
    width = left.width + gap + right.width
    grey = (128, 128, 128)
    rows = []
    for y in range(height):
        row = list(left.rows[y]) if y < left.height else [grey] * left.width
        row += [grey] * gap
        row += list(right.rows[y]) if y < right.height else [grey] * right.width
        rows.append(row)
    Image(width, height, rows).save_png(path)
