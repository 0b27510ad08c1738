#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices of the third-party code that a static Qt build links into rachuski.exe:
for every library Qt bundles in the modules and plugins the program uses, its name, version,
copyright lines and licence text, read from Qt's own qt_attribution.json files.

    qt_notices.py QT_SOURCE_DIR OUTPUT_FILE
"""
import json
import pathlib
import sys

# Where the code linked into rachuski.exe lives: the modules Core, Gui and Widgets, the
# windows platform plugin, the image format plugins, and the bundled libraries they use.
# (Qt Test and the offscreen plugin go only into the test programs, which are not handed
# out.) tests/windows/check_notices.py holds the result against the linker's map.
LINKED = [
    "src/corelib", "src/gui", "src/widgets",
    "src/plugins/platforms/windows", "src/plugins/imageformats",
    "src/3rdparty/blake2", "src/3rdparty/double-conversion", "src/3rdparty/easing",
    "src/3rdparty/freetype", "src/3rdparty/harfbuzz-ng", "src/3rdparty/icc",
    "src/3rdparty/libjpeg", "src/3rdparty/libpng", "src/3rdparty/md4", "src/3rdparty/md4c",
    "src/3rdparty/md5", "src/3rdparty/pcre2", "src/3rdparty/rfc6234", "src/3rdparty/sha1",
    "src/3rdparty/sha3", "src/3rdparty/tinycbor", "src/3rdparty/zlib",
]

# Code in those folders that is not in the exe: compiled only for other systems or with
# features this Qt has off, or (the Adobe glyph list of QFontSubset, for PDF output) compiled
# but left out by the linker, as nothing in the program uses it. The "X Server helper" stays:
# it is QRegion's code on every system.
NOT_BUILT = {
    "aglfn": "QFontSubset is not linked",
    "qeventdispatcher_cf": "macOS only",
    "opengl-headers": "OpenGL is off (INPUT_opengl=no)",
    "opengl-es2-headers": "OpenGL is off (INPUT_opengl=no)",
}
# Whole families by the start of their id.
NOT_BUILT_FAMILIES = {
    "vulkan-": "Vulkan is off (FEATURE_vulkan=OFF)",
}


def built(entry_id):
    return entry_id not in NOT_BUILT and not any(
        (entry_id or "").startswith(family) for family in NOT_BUILT_FAMILIES)


def entries(source):
    for part in LINKED:
        for path in sorted((source / part).rglob("qt_attribution.json")):
            # Copyright lines span several lines inside the strings: not strict JSON.
            data = json.loads(path.read_text(encoding="utf-8"), strict=False)
            for entry in data if isinstance(data, list) else [data]:
                if built(entry.get("Id")):
                    yield path.parent, entry


def main(source, output):
    source = pathlib.Path(source)
    seen = set()
    parts = ["Third-party code in rachuski.exe, linked through Qt " "(LGPL-3.0-only)\n"]
    for folder, entry in entries(source):
        if entry.get("Id") in seen:
            continue
        seen.add(entry.get("Id"))
        text = [
            "=" * 78,
            "%s %s" % (entry.get("Name", entry.get("Id")), entry.get("Version", "")),
            "Licence: %s" % entry.get("License", ""),
            "",
            entry.get("Copyright", "").strip(),
            "",
        ]
        for name in entry.get("LicenseFiles", []) or [entry.get("LicenseFile")]:
            if not name:
                continue
            licence = folder / name
            if not licence.is_file():
                licence = source / "LICENSES" / (entry.get("LicenseId", "") + ".txt")
            if licence.is_file():
                text.append(licence.read_text(encoding="utf-8", errors="replace").strip())
                text.append("")
        parts.append("\n".join(text))
    pathlib.Path(output).write_text("\n".join(parts) + "\n", encoding="utf-8")
    print("%d notices" % len(seen))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
