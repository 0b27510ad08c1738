#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the Windows program under Wine, beside a bare static Qt window built the same
way: time from start to the first window painted and the peak working set, interleaved,
rotating the order. Prints medians, interquartile ranges and the ratios; asserts nothing.

    bench_windows.py PROGRAM_EXE BASELINE_EXE REPETITIONS
Needs DISPLAY and WINEPREFIX; run by scripts/bench-windows.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

WINE = "/usr/lib/wine/wine64"
MENU_SIZE = "501x389"


def run(exe, args):
    """One start: (µs from process creation to painted, µs from launching Wine to the
    report, peak working set kB)."""
    with tempfile.NamedTemporaryFile(suffix=".txt", delete=False) as f:
        path = f.name
    os.unlink(path)
    env = dict(os.environ, RACHUSKI_BENCH_OUT="Z:" + path.replace("/", "\\"))
    begin = time.monotonic()
    # Not captured: the system processes Wine starts beside the first program keep any
    # inherited pipe open.
    subprocess.run([WINE, exe, *args], env=env, timeout=120, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    wall = (time.monotonic() - begin) * 1e6
    with open(path) as f:
        inside, peak = (int(v) for v in f.read().split())
    os.unlink(path)
    return inside, wall, peak


def describe(values, unit, scale=1.0):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return "%8.1f %s (IQR %.1f–%.1f, range %.1f–%.1f)" % (
        q[1] * scale, unit, q[0] * scale, q[2] * scale, min(values) * scale,
        max(values) * scale)


def main(program, baseline, repetitions):
    kinds = {
        "baseline": (baseline, []),
        "baseline at menu size": (baseline, [MENU_SIZE]),
        "rachuski.exe": (program, []),
    }
    names = list(kinds)
    # Warm-up: Wine's and the programs' pages in the file cache.
    for name in names:
        run(*kinds[name])
    results = {name: [] for name in names}
    ratios_time, ratios_memory = [], []
    for r in range(repetitions):
        order = names[r % 3:] + names[:r % 3]
        got = {name: run(*kinds[name]) for name in order}
        for name in names:
            results[name].append(got[name])
        ratios_time.append(got["rachuski.exe"][0] / got["baseline"][0])
        ratios_memory.append(got["rachuski.exe"][2] / got["baseline"][2])

    print("Windows start-up under Wine, %d repetitions, interleaved" % repetitions)
    for name in names:
        inside = [v[0] for v in results[name]]
        wall = [v[1] for v in results[name]]
        peak = [v[2] for v in results[name]]
        print("%-22s process start to painted %s" % (name, describe(inside, "ms", 1e-3)))
        print("%-22s launch to painted        %s" % ("", describe(wall, "ms", 1e-3)))
        print("%-22s peak working set         %s" % ("", describe(peak, "kB")))
    median = {name: (statistics.median(v[0] for v in results[name]),
                     statistics.median(v[2] for v in results[name])) for name in names}
    print("ratio rachuski.exe / baseline, start to painted: %.2f x (median of ratios %.2f x)"
          % (median["rachuski.exe"][0] / median["baseline"][0], statistics.median(ratios_time)))
    print("ratio rachuski.exe / baseline, peak working set: %.2f x (median of ratios %.2f x)"
          % (median["rachuski.exe"][1] / median["baseline"][1], statistics.median(ratios_memory)))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
