#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the third-party notices shipped with the Windows programs against what the linker put
into them (their maps, -Wl,-Map): a notice is for code that is in a program, and code in a
program that needs a notice has it.

Qt: the code of an attribution entry of Qt's qt_attribution.json files is the files its "Files"
or "Path" names, else its folder. It is in rachuski.exe when an object compiled from one of
those files is in the map, or when a source of an object in the map includes one of them,
directly or through other files (much of it is headers and .c files that Qt includes), outside
blocks only other systems compile (#ifdef Q_OS_LINUX and the like) or only with a feature this
Qt has off (QT_CONFIG(opengl), #ifndef QT_NO_OPENGL, read from the Qt's configuration headers).
An entry that names neither code nor headers (a data file) is not judged.

The compiler's own libraries, linked statically into every program: each library in a map
must be one whose licence is known here (RUNTIME), and the notice it needs shipped; a library
not known fails, so that a new one is judged before it is shipped.

    check_notices.py QT_SOURCE_DIR QT_PREFIX LICENCE_FOLDER LINK_MAP...
"""
import json
import pathlib
import re
import sys

COMPILED = {".c", ".cc", ".cpp", ".cxx", ".mm"}
INCLUDED = COMPILED | {".h", ".hh", ".hpp", ".inc", ".macros"}


def linked_objects(maps):
    """The source file names of the objects taken from Qt's libraries and plugins (CMake names
    an object after its source; the C runtime's are .o, the program's own libraries
    librachuski_*)."""
    return {name for text in maps
            for archive, name in re.findall(r"([^\s/()]+)\.a\(([^()]+?)\.obj\)", text)
            if not archive.startswith("librachuski")}


# The compiler's libraries and the notice each needs (None: none).
GCC = None  # GCC's runtime: the GCC Runtime Library Exception lets a program link it freely
RUNTIME = {
    "libgcc.a": GCC, "libgcc_eh.a": GCC, "libstdc++.a": GCC, "crtbegin.o": GCC, "crtend.o": GCC,
    "crt2.o": "MinGW-w64 runtime", "crt2u.o": "MinGW-w64 runtime",
    "libmingw32.a": "MinGW-w64 runtime", "libmingwex.a": "MinGW-w64 runtime",
    "libmsvcrt.a": "MinGW-w64 runtime", "libuuid.a": "MinGW-w64 runtime",
    "libdxguid.a": "MinGW-w64 runtime",
    "libpthread.a": "winpthreads", "libwinpthread.a": "winpthreads",
}
# What dlltool makes of a system DLL's exports: a stub a function, and a head and a tail.
IMPORT_STUB = re.compile(r"^\S+(s\d+|h|t)\.o$")


def runtime_failures(maps, shipped):
    """What is wrong with the notices of the compiler's libraries in these maps (their text)."""
    needed, unknown = set(), set()
    for text in maps:
        for path, member in re.findall(r"(/usr/[^\s()]+\.a)\(([^()]+)\)", text):
            name = path.rsplit("/", 1)[1]
            if name in RUNTIME:
                needed.add(RUNTIME[name])
            elif not IMPORT_STUB.match(member):
                unknown.add(name)
        for path in re.findall(r"(?m)^LOAD (/usr/\S+\.o)$", text):
            name = path.rsplit("/", 1)[1]
            if name in RUNTIME:
                needed.add(RUNTIME[name])
            else:
                unknown.add(name)
    needed.discard(None)
    failures = ["%s is linked, and no licence is known for it here (RUNTIME)" % name
                for name in sorted(unknown)]
    failures += ["no notice for %s, whose code is linked" % title
                 for title in sorted(needed - shipped)]
    known = {title for title in RUNTIME.values() if title}
    failures += ["a notice for %s, whose code is not linked" % title
                 for title in sorted((shipped & known) - needed)]
    return failures


# Conditions under which only other systems compile a block.
OTHER_SYSTEMS = re.compile(r"\b(Q_OS_(LINUX|UNIX|DARWIN|MACOS|MAC|IOS|ANDROID|WASM|QNX|VXWORKS|"
                           r"INTEGRITY)|__APPLE__|__linux__)\b")
WINDOWS = re.compile(r"\b(Q_OS_WIN\w*|_WIN32|_WIN64)\b")
DIRECTIVE = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif|include)\b\s*(.*)$")


OFF_FEATURES = set()    # QT_CONFIG names of features off in this Qt
NO_MACROS = set()       # its QT_NO_... macros


def read_configuration(prefix):
    for path in (prefix / "include").rglob("*-config*.h"):
        text = path.read_text(encoding="utf-8", errors="replace")
        OFF_FEATURES.update(re.findall(r"^#define QT_FEATURE_(\w+) -1$", text, re.M))
        NO_MACROS.update(re.findall(r"^#define (QT_NO_\w+)", text, re.M))


def negated(condition, at):
    return "!" in condition[:at].replace("!=", "")


def not_compiled(kind, condition):
    """Whether a block under this #if is left out of the Windows build (roughly: its first
    system or feature test decides)."""
    if kind == "ifndef":
        return condition.split()[0] in NO_MACROS if condition.split() else False
    for match in re.finditer(r"QT_CONFIG\((\w+)\)", condition):
        if match.group(1) in OFF_FEATURES and not negated(condition, match.start()):
            return True
    for match in re.finditer(r"defined\s*\(?\s*(QT_NO_\w+)", condition):
        if match.group(1) in NO_MACROS and negated(condition, match.start()):
            return True
    if kind == "ifdef" and condition.split() and condition.split()[0].startswith("QT_NO_"):
        return False
    if WINDOWS.search(condition):
        return False
    match = OTHER_SYSTEMS.search(condition)
    return bool(match) and not negated(condition, match.start())


def includes(path):
    """The names of the files a source includes where a Windows build compiles it."""
    names = []
    frames = []     # per open #if: whether the Windows build leaves it out
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        match = DIRECTIVE.match(line)
        if not match:
            continue
        kind, rest = match.groups()
        if kind in ("if", "ifdef", "ifndef"):
            frames.append(not_compiled(kind, rest))
        elif kind == "elif" and frames:
            frames[-1] = not_compiled(kind, rest)
        elif kind == "else" and frames:
            frames[-1] = False
        elif kind == "endif" and frames:
            frames.pop()
        elif kind == "include" and not any(frames):
            name = re.match(r'[<"]([^>"]+)[>"]', rest)
            if name:
                names.append(pathlib.PurePosixPath(name.group(1)).name)
    return names


def notice_names(folder):
    """The titles of the notices in the licence texts of a folder."""
    names = set()
    for path in pathlib.Path(folder).glob("*.txt"):
        text = path.read_text(encoding="utf-8-sig").replace("\r", "")
        names.update(re.findall(r"^={78}\n(.+)$", text, re.M))
    return names


def entries(source):
    for path in sorted((source / "src").rglob("qt_attribution.json")):
        data = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield path.parent, entry


def code_files(folder, entry):
    named = []
    for key in ("Files", "Path"):
        for token in re.split(r"[\s,]+", str(entry.get(key, ""))):
            if token and (folder / token).exists():
                named.append(folder / token)
    files = []
    for path in named or [folder]:
        files += [p for p in path.rglob("*")] if path.is_dir() else [path]
    return [p for p in files if p.is_file() and p.suffix in INCLUDED]


def qt_failures(maps, source, prefix, shipped):
    read_configuration(prefix)
    objects = linked_objects(maps)
    if not objects:
        return ["no Qt objects in the link maps"], 0, 0

    # What the sources of the linked objects include, by file name, and what that includes.
    by_name = {}
    for path in (source / "src").rglob("*"):
        if path.suffix in INCLUDED and path.is_file():
            by_name.setdefault(path.name, []).append(path)
    included = set()
    todo = [name for name in objects]
    while todo:
        for path in by_name.get(todo.pop(), []):
            for name in includes(path):
                if name not in included:
                    included.add(name)
                    todo.append(name)

    failures = []
    judged = 0
    for folder, entry in entries(source):
        files = code_files(folder, entry)
        if not files:
            continue
        judged += 1
        title = "%s %s" % (entry.get("Name", entry.get("Id")), entry.get("Version", ""))
        inside = any(p.name in objects or p.name in included for p in files)
        if title in shipped and not inside:
            failures.append("a notice for %s (%s), whose code is not in rachuski.exe"
                            % (entry.get("Id"), folder.relative_to(source)))
        if inside and title not in shipped:
            failures.append("no notice for %s (%s), whose code is in rachuski.exe"
                            % (entry.get("Id"), folder.relative_to(source)))
    return failures, len(objects), judged


def main(source, prefix, licences, *link_maps):
    maps = [pathlib.Path(m).read_text(encoding="utf-8", errors="replace") for m in link_maps]
    shipped = notice_names(licences)
    failures, objects, judged = qt_failures(maps, pathlib.Path(source), pathlib.Path(prefix),
                                            shipped)
    failures += runtime_failures(maps, shipped)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("notices: %d shipped, each for code in the programs (%d Qt objects, %d entries "
              "judged; the compiler's libraries)" % (len(shipped), objects, judged))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
