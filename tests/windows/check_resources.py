#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the compiled Windows resources of rachuski.exe (a .res file from
windres -O res): the version record says 1.0.0.0 and names the product
"rachuśki" in UTF-16, and every image of the application icon is inside.

    check_resources.py RES_FILE ICON_FILE
"""
import struct
import sys


def main(res_path, ico_path):
    res = open(res_path, "rb").read()
    ico = open(ico_path, "rb").read()
    failures = []

    # VS_FIXEDFILEINFO: signature, structure version, then file and product
    # version, each as a most and a least significant double word.
    at = res.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        failures.append("no fixed version record")
    else:
        fms, fls, pms, pls = struct.unpack_from("<4I", res, at + 8)
        want = (0x00010000, 0x00000000)
        if (fms, fls) != want or (pms, pls) != want:
            failures.append("file or product version is not 1.0.0.0: %08x %08x %08x %08x"
                            % (fms, fls, pms, pls))

    def has_value(key, value):
        return (key + "\0").encode("utf-16-le") in res and \
            (value + "\0").encode("utf-16-le") in res

    for key, value in (("ProductName", "rachu\u015bki"), ("FileVersion", "1.0.0.0"),
                       ("ProductVersion", "1.0.0.0")):
        if not has_value(key, value):
            failures.append("%s is not %s" % (key, value))

    count = struct.unpack_from("<H", ico, 4)[0]
    for n in range(count):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * n + 8)
        if ico[offset:offset + size] not in res:
            failures.append("icon image %d of %d is missing" % (n + 1, count))

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("resources: version 1.0.0.0, product name rachu\u015bki, %d icon images" % count)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
