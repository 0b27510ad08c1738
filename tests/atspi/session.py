# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility-bus checks share: the program started on the accessibility bus of
the desktop they run on, waiting for a condition, and the program's peak memory."""
import contextlib
import os
import subprocess
import time

DEADLINE = float(os.environ.get("RACHUSKI_ATSPI_DEADLINE", "60"))


def wait_for(what, probe, process=None):
    """Polls probe until it returns something true, which it returns; fails after DEADLINE
    seconds, or at once when process has ended."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        if process is not None and process.poll() is not None:
            raise SystemExit(f"FAIL: the program ended with {process.returncode} "
                             f"before showing its {what}")
        time.sleep(0.1)
    raise SystemExit(f"FAIL: no {what} within {DEADLINE:.0f} s")


def peak_kib(pid):
    """The peak resident memory of a running process; 0 for one that has ended."""
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        pass
    return 0


@contextlib.contextmanager
def program_on_the_bus(program):
    """Starts the program with accessibility on, on the desktop's accessibility bus (the
    test's fixture starts it, tests/desktop/desktop.py); yields the program's process and ends
    it at the end."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env)
    try:
        yield process
    finally:
        process.kill()
        process.wait()
