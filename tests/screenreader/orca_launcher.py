#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca (/usr/bin/orca) with its own arguments, changed in two ways for a test.

- Orca writes its debug log through a block-buffered file and never flushes it, so the last
  utterances would reach the file only when several kilobytes more had been logged, or at exit.
  Here the debug file is opened line-buffered: every "SPEECH OUTPUT" line is in the file as
  soon as Orca has spoken it, and the driver can wait for it.
- Orca refuses to start when any process of the same user is called "orca" (pgrep -u UID -x
  orca), even one reading another X server on another accessibility bus: on a shared machine
  a developer's own Orca would make the test fail, or the test's Orca would stop the
  developer's. This one has its private X server and buses, so it neither looks for other
  instances nor names its process "orca".

Usage: orca_launcher.py [ORCA ARGUMENTS...]   (for example --debug-file=FILE -u DIR)
"""
import builtins
import sys

ORCA = "/usr/bin/orca"


def main():
    with open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    namespace = {"__name__": "orca_under_test", "__file__": ORCA}
    exec(code, namespace)

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
            kwargs["buffering"] = 1
            kwargs.setdefault("encoding", "utf-8")
            kwargs.setdefault("errors", "backslashreplace")
        return builtins.open(file, mode, *args, **kwargs)

    # Looked up in the script's own globals before the built-ins.
    namespace["open"] = line_buffered_open
    namespace["otherOrcas"] = lambda: []
    namespace["setProcessName"] = lambda name: False
    sys.argv[0] = ORCA
    return namespace["main"]()


if __name__ == "__main__":
    sys.exit(main())
