#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The portable zip unpacks into one folder of the given name, so that unpacking it puts
nothing loose beside other files.

    check_zip.py ZIP FOLDER
"""
import sys
import zipfile


def main(path, folder):
    tops = sorted({name.split("/")[0] for name in zipfile.ZipFile(path).namelist()})
    if tops != [folder]:
        print("FAIL: %s unpacks into %s, not one folder %s/" % (path, ", ".join(tops), folder))
        return 1
    print("the zip unpacks into %s/" % folder)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
