#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices check judges the compiler's libraries in a link map: a library linked
statically needs its notice shipped (winpthreads was once missing), one whose licence is not
known fails, and a notice for nothing linked fails. Small maps in the linker's own format."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from check_notices import runtime_failures  # noqa: E402

LIB = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib/"
GCC = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/"
WINPTHREAD = LIB + "libpthread.a(libwinpthread_la-thread.o)\n"
MINGWEX = LIB + "libmingwex.a(lib64_libmingwex_a-gdtoa.o)\n"
STUBS = LIB + "libkernel32.a(libkernel32s00019.o)\n" + LIB + "libkernel32.a(libkernel32h.o)\n"
GCC_RUNTIME = GCC + "libstdc++.a(eh_throw.o)\n" + GCC + "libgcc_eh.a(unwind-seh.o)\n"
START = "LOAD " + LIB + "crt2u.o\nLOAD " + GCC + "crtbegin.o\n"
BOTH = {"MinGW-w64 runtime", "winpthreads"}

CASES = {
    # name: (map text, notices shipped, words each failure holds, in order)
    "all shipped": (START + WINPTHREAD + MINGWEX + STUBS + GCC_RUNTIME, BOTH, []),
    "winpthreads missing": (START + WINPTHREAD + MINGWEX, {"MinGW-w64 runtime"},
                            ["no notice for winpthreads"]),
    "runtime start-up code alone": (START, set(), ["no notice for MinGW-w64 runtime"]),
    "import stubs and GCC need none": (STUBS + GCC_RUNTIME, set(), []),
    "unknown library": (START + WINPTHREAD + LIB + "libfoo.a(foo.o)\n", BOTH,
                        ["libfoo.a is linked"]),
    "unknown start-up object": ("LOAD " + LIB + "crtfoo.o\n", set(), ["crtfoo.o is linked"]),
    "notice for nothing linked": (START + STUBS, BOTH, ["a notice for winpthreads"]),
}


class RuntimeNotices(unittest.TestCase):
    def test_cases(self):
        for name, (link_map, shipped, expected) in CASES.items():
            with self.subTest(name):
                failures = runtime_failures([link_map], set(shipped))
                self.assertEqual(len(failures), len(expected), failures)
                for failure, words in zip(failures, expected):
                    self.assertIn(words, failure)


if __name__ == "__main__":
    unittest.main()
