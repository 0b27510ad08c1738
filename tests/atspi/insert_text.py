#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Inserts text into the answer box through the real accessibility bus, as any assistive tool
can, with a length that does not match the text: the box must take the text given and nothing
else, and the program must not allocate from the length.

Run on a desktop with the accessibility bus (the ctest fixture starts one):
    tests/desktop/desktop.py run DESKTOP_DIR /usr/bin/python3 tests/atspi/insert_text.py PROGRAM
Exits 0 when every check held, 1 otherwise.
"""
import sys

import pyatspi

from session import peak_kib, program_on_the_bus, wait_for


def find(node, pred, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if pred(node):
            return node
        for n in range(node.childCount):
            hit = find(node.getChildAtIndex(n), pred, depth + 1)
            if hit:
                return hit
    except Exception:  # objects go away while a window closes
        return None
    return None


def main():
    program = sys.argv[1]
    failures = []
    with program_on_the_bus(program) as app_process:
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            for n in range(desktop.childCount):
                child = desktop.getChildAtIndex(n)
                if child is not None and child.name and "rachuski" in child.name.lower():
                    return child
            return None

        app = wait_for("window on the accessibility bus", application, app_process)
        item = wait_for("menu item dodawanie", lambda: find(
            app, lambda o: o.getRoleName() == "menu item" and o.name == "dodawanie"))
        item.queryAction().doAction(0)
        box = wait_for("answer box", lambda: find(
            app, lambda o: o.name == "Wynik" and o.getRoleName() == "text"))
        text = box.queryText()
        edit = box.queryEditableText()

        # Length beyond the text: only the text goes in.
        edit.insertText(0, "7", 3)
        got = wait_for("inserted text", lambda: text.getText(0, -1) or None)
        if got != "7":
            failures.append(f"insertText(0, '7', 3) left {got!r}, not '7'")

        # A huge length: nothing allocated from it, the program goes on.
        before = peak_kib(app_process.pid)
        edit.insertText(0, "8", 1 << 29)
        got = wait_for("second insert", lambda: text.getText(0, -1) if
                       text.getText(0, -1) != "7" else None)
        grown = peak_kib(app_process.pid) - before
        if got != "87":
            failures.append(f"insertText(0, '8', 2**29) left {got!r}, not '87'")
        if grown > 64 * 1024:
            failures.append(f"insertText(0, '8', 2**29) made the program grow by {grown} KiB")
        if app_process.poll() is not None:
            failures.append(f"the program ended with {app_process.returncode}")
        print(f"answer box: {got!r}; peak memory grew by {grown} KiB on a length of 2**29")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
