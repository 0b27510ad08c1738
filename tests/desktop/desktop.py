#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The private desktops the tests run on, each a CTest fixture (tests/CMakeLists.txt): a set-up
test starts one, the tests that need it run on it, a clean-up test stops it. A desktop is a
virtual X server and, as asked, a window manager (openbox), a D-Bus session bus with the
accessibility bus (at-spi2-core), and speech-dispatcher with Debian's own settings (its audio
sent to ALSA's "null" device, as there is no sound card; its log at level 5, which writes down
each text as spoken and the audio made of it). Its state (the variables a program needs to
reach it, the process ids, the logs) is kept in a folder of its own.

    desktop.py start DIR [--wm openbox[:CONFIG]] [--bus] [--speech] [XVFB_ARGUMENT...]
    desktop.py run DIR PROGRAM [ARGUMENT...]
    desktop.py env DIR      the desktop's variables as shell exports, for a script
    desktop.py stop DIR

Every process is started in a session of its own with nothing of the caller's output left
open, so that ctest does not wait for them at the end of the set-up test, and stopped with its
process group (what it started goes with it: the accessibility bus's daemons).
"""
import json
import os
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

DEADLINE = 60.0


class Failed(Exception):
    pass


def wait_for(what, condition, procs=(), deadline=DEADLINE):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        if condition():
            return
        for name, proc in procs:
            if proc.poll() is not None:
                raise Failed("%s ended (status %s) before %s" % (name, proc.returncode, what))
        time.sleep(0.05)
    raise Failed("gave up after %.0f s waiting for %s" % (deadline, what))


def read_line(fd, what):
    """The first line a process writes to the pipe fd, within the deadline."""
    data = b""
    end = time.monotonic() + DEADLINE
    while b"\n" not in data:
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failed("%s did not start" % what)
        chunk = os.read(fd, 4096)
        if not chunk:
            raise Failed("%s did not start" % what)
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


class Desktop:
    def __init__(self, folder):
        self.dir = Path(folder).resolve()
        self.state = self.dir / "state.json"
        self.procs = []  # (name, Popen) in the order started

    # -- starting --

    def start(self, wm, bus, speech, xvfb_args):
        self.stop()
        shutil.rmtree(self.dir, ignore_errors=True)
        for d in ("home", "config", "data", "cache", "logs"):
            (self.dir / d).mkdir(parents=True, exist_ok=True)
        # Sockets live under a short path: a Unix socket's path has 108 bytes at most.
        runtime = tempfile.mkdtemp(prefix="rachuski-desktop.")
        os.chmod(runtime, 0o700)
        # The desktop's own programs see none of the caller's session (its display, its bus,
        # its settings), only this desktop.
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
                    "HOME": str(self.dir / "home"), "XDG_RUNTIME_DIR": runtime,
                    "XDG_CONFIG_HOME": str(self.dir / "config"),
                    "XDG_DATA_HOME": str(self.dir / "data"),
                    "XDG_CACHE_HOME": str(self.dir / "cache")}
        self.exported = {"XDG_RUNTIME_DIR": runtime}
        self.runtime = runtime
        described = []
        try:
            self.start_x(xvfb_args)
            if wm != "none":
                self.start_openbox(wm)
                described.append("openbox")
            if bus:
                self.start_buses()
                described.append("the session and accessibility buses")
            if speech:
                self.start_speech()
                described.append("speech-dispatcher")
        finally:
            self.save()
        print("desktop %s (%s)%s" % (self.exported["DISPLAY"], " ".join(xvfb_args),
                                     " with " + ", ".join(described) if described else ""))

    def launch(self, name, argv, env=None, pass_fds=()):
        out = open(self.dir / "logs" / (name + ".log"), "wb")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=out, start_new_session=True, pass_fds=pass_fds)
        out.close()
        self.procs.append((name, proc))
        return proc

    def start_x(self, xvfb_args):
        read, write = os.pipe()
        # -noreset: a server resets when its last client leaves, and refuses the next meanwhile.
        self.launch("Xvfb", ["Xvfb", "-displayfd", str(write), "-noreset", *xvfb_args],
                    pass_fds=(write,))
        os.close(write)
        try:
            display = ":" + read_line(read, "the virtual X server")
        finally:
            os.close(read)
        self.env["DISPLAY"] = self.exported["DISPLAY"] = display
        # For a benchmark that measures the server too.
        self.exported["RACHUSKI_XSERVER_PID"] = str(self.procs[-1][1].pid)
        # The display is ours only once a client gets through to it.
        wait_for("the virtual X server %s to take a client" % display,
                 lambda: self.quietly(["xprop", "-root"]), self.procs)

    def start_openbox(self, wm):
        config = [] if wm == "openbox" else ["--config-file", wm.split(":", 1)[1]]
        self.launch("openbox", ["openbox", "--sm-disable", *config])
        # Windows shown before the window manager runs may never learn of their frame: wait
        # until it has announced itself on the root window (and is ours, not one that gave up
        # at once on finding another window manager there).
        wait_for("openbox to announce itself", lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
            capture_output=True).stdout, self.procs)

    def start_buses(self):
        read, write = os.pipe()
        self.launch("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                    "--print-address=%d" % write], pass_fds=(write,))
        os.close(write)
        try:
            address = read_line(read, "the D-Bus session bus")
        finally:
            os.close(read)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.exported["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus, which assistive tools and the program's bridge ask the
        # session bus for.
        self.launch("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the accessibility bus", lambda: self.quietly([
            "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.a11y.Bus.GetAddress"]), self.procs)

    def start_speech(self):
        # Debian's own settings and modules, as a child's machine has them, with one change.
        system = Path("/etc/speech-dispatcher")
        conf = self.dir / "config" / "speech-dispatcher"
        conf.mkdir(parents=True, exist_ok=True)
        (conf / "speechd.conf").write_text(
            (system / "speechd.conf").read_text(encoding="utf-8") +
            '\n# The one change for the test: no sound card.\n'
            'AudioOutputMethod "alsa"\n'
            'AudioALSADevice "null"\n', encoding="utf-8")
        for part in ("modules", "clients"):
            if not (conf / part).exists():
                (conf / part).symlink_to(system / part)
        logs = self.dir / "logs" / "speech-dispatcher"
        logs.mkdir(exist_ok=True)
        self.launch("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                          "--config-dir", str(conf), "--log-dir", str(logs),
                                          "--log-level", "5"],
                    env=dict(self.env, LANGUAGE="pl"))
        socket = Path(self.runtime) / "speech-dispatcher" / "speechd.sock"
        wait_for("speech-dispatcher's socket", socket.exists, self.procs)
        self.exported["RACHUSKI_SPEECH_LOG"] = str(logs / "speech-dispatcher.log")

    def quietly(self, argv):
        return subprocess.run(argv, env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def save(self):
        self.state.write_text(json.dumps({
            "runtime": self.runtime, "env": self.exported,
            "processes": [{"name": n, "pid": p.pid, "argv0": p.args[0]} for n, p in self.procs],
        }, indent=1))

    # -- using and stopping --

    def load(self):
        try:
            return json.loads(self.state.read_text())
        except (FileNotFoundError, ValueError):
            return None

    def variables(self):
        state = self.load()
        if state is None or "DISPLAY" not in state["env"]:
            raise Failed("no desktop in %s (its set-up test starts it)" % self.dir)
        return state["env"]

    def run(self, argv):
        os.environ.update(self.variables())
        os.execvp(argv[0], argv)

    def stop(self):
        """Stops what runs; the logs stay until the next start."""
        state = self.load()
        if state is not None:
            for process in reversed(state["processes"]):
                stop_group(process["pid"], process["argv0"])
            shutil.rmtree(state["runtime"], ignore_errors=True)
            self.state.unlink()
        for d in ("home", "config", "data", "cache"):
            shutil.rmtree(self.dir / d, ignore_errors=True)

    def tell_logs(self):
        for name, _ in self.procs:
            log = self.dir / "logs" / (name + ".log")
            lines = log.read_text(errors="replace").splitlines()[-10:] if log.exists() else []
            for line in lines:
                print("  %s: %s" % (name, line), file=sys.stderr)


def running(pid, argv0):
    """Whether pid is still the process started as argv0, and not a zombie."""
    try:
        stat = Path("/proc/%d/stat" % pid).read_text()
        cmdline = Path("/proc/%d/cmdline" % pid).read_bytes().split(b"\0")[0].decode()
    except (FileNotFoundError, ProcessLookupError):
        return False
    return stat.rsplit(")", 1)[1].split()[0] != "Z" and cmdline == argv0


def stop_group(pid, argv0):
    # Only a process started here, not one that took its id later.
    if not running(pid, argv0):
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(pid, sig)
        except ProcessLookupError:
            return
        # A server still shutting down has given up its lock but not its socket yet: one
        # started now may get the same display and then lose its socket when this one ends.
        end = time.monotonic() + 10
        while running(pid, argv0) and time.monotonic() < end:
            time.sleep(0.05)
        if not running(pid, argv0):
            return


def main(argv):
    if len(argv) < 2 or argv[0] not in ("start", "run", "env", "stop"):
        sys.exit(__doc__)
    desktop = Desktop(argv[1])
    try:
        if argv[0] == "start":
            wm, bus, speech, rest = "none", False, False, argv[2:]
            while rest and rest[0] in ("--wm", "--bus", "--speech"):
                option = rest.pop(0)
                if option == "--wm":
                    wm = rest.pop(0)
                bus = bus or option == "--bus"
                speech = speech or option == "--speech"
            try:
                desktop.start(wm, bus, speech, rest)
            except Failed:
                desktop.tell_logs()
                desktop.stop()
                raise
        elif argv[0] == "run":
            desktop.run(argv[2:])
        elif argv[0] == "env":
            for name, value in desktop.variables().items():
                print("export %s=%s" % (name, shlex.quote(value)))
        else:
            desktop.stop()
    except Failed as failure:
        print("desktop: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
