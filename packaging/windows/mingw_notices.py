#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices of the MinGW-w64 code that the compiler links statically into every
program it builds, rachuski.exe and uninstall.exe alike: the MinGW-w64 runtime and
winpthreads, read from the Debian copyright file (machine-readable, DEP-5) of the package that
ships them. GCC's own runtime (libgcc, libstdc++) needs none: the GCC Runtime Library
Exception lets a program link it under any terms. tests/windows/check_notices.py holds the
result against the linker's maps.

    mingw_notices.py COPYRIGHT_FILE OUTPUT_FILE
"""
import pathlib
import re
import sys

# Each notice: its title, what of it is linked, and the files of MinGW-w64 it covers (by the
# start of their path; "*" is the project's own licence for everything not named otherwise).
PARTS = [
    ("MinGW-w64 runtime",
     "the start-up code, libmingw32, libmingwex, the static part of libmsvcrt, libuuid",
     ("*", "mingw-w64-crt/"), ("mingw-w64-crt/profile/",)),
    ("winpthreads", "libwinpthread",
     ("mingw-w64-libraries/winpthreads/",), ("mingw-w64-libraries/winpthreads/tests_pthread/",)),
]


def paragraphs(text):
    """The DEP-5 paragraphs as dicts of field: value (continuation lines joined, a lone "."
    an empty line)."""
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                line = line.strip()
                fields[name] += "\n" + ("" if line == "." else line)
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if fields:
            yield fields


def covered(patterns, starts, skips):
    return [p for p in patterns if (p == "*" and "*" in starts) or
            (p != "*" and p.startswith(tuple(s for s in starts if s != "*")) and
             not p.startswith(skips))]


def main(copyright_file, output):
    found = list(paragraphs(pathlib.Path(copyright_file).read_text(encoding="utf-8")))
    licences = {p["License"].split("\n")[0]: p["License"].split("\n", 1)[1]
                for p in found if "Files" not in p and "License" in p and "\n" in p["License"]}
    parts = ["Third-party code in rachuski.exe and uninstall.exe, linked from the MinGW-w64 "
             "toolchain (as Debian's %s records it)\n" % pathlib.Path(copyright_file).parent.name]
    for title, linked, starts, skips in PARTS:
        text = ["=" * 78, title, "Linked: %s" % linked, ""]
        for p in found:
            files = covered(p.get("Files", "").split(), starts, skips)
            name, _, inline = p.get("License", "").partition("\n")
            # Code in the public domain asks for no notice.
            if not files or name == "public-domain":
                continue
            text += ["Files: %s" % " ".join(files), "Copyright: %s" % p.get("Copyright", ""),
                     "Licence: %s" % name, ""]
            if inline:
                text += [inline, ""]
            for each in re.split(r"\s+and\s+|\s+or\s+", name):
                if not inline and each in licences:
                    text += [licences[each], ""]
        parts.append("\n".join(text))
    pathlib.Path(output).write_text("\n".join(parts) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
