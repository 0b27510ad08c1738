#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every call Qt's accessibility bridge serves, sent through the real accessibility bus to the
program's objects in every shape a careless or hostile tool can send: without arguments, with
too few, of the wrong types, with one too many, and with extreme offsets, positions, lengths
and texts. Each must be answered, with a reply or a D-Bus error, within BOUND seconds; the
program must stay alive, its memory must not run away, and the answers that matter must be
right. Then `busctl introspect` of every object path, and at the end one problem asked,
answered and checked through the bus.

Run on a desktop with the accessibility bus (the ctest fixture starts one):
    tests/desktop/desktop.py run DESKTOP_DIR /usr/bin/python3 tests/atspi/bus_calls.py PROGRAM
Exits 0 when every check held, 1 otherwise.
"""
import subprocess
import sys
import time

import dbus
import dbus.lowlevel

from session import peak_kib, program_on_the_bus, wait_for

BOUND = 0.1  # seconds for any one call
TRIES = 3  # a call over the bound is sent again: a loaded machine may delay one answer
HANG = 5  # seconds after which a call counts as never answered
GROWTH_KIB = 64 * 1024  # the most the peak memory may grow over all the calls

INT_MAX = 2**31 - 1
INT_MIN = -2**31
UINT_MAX = 2**32 - 1
THUMB = "\U0001F44D\U0001F3FD"  # one character, four UTF-16 units

ACCESSIBLE = "org.a11y.atspi.Accessible"
APPLICATION = "org.a11y.atspi.Application"
COMPONENT = "org.a11y.atspi.Component"
ACTION = "org.a11y.atspi.Action"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
VALUE = "org.a11y.atspi.Value"
TABLE = "org.a11y.atspi.Table"
PROPERTIES = "org.freedesktop.DBus.Properties"
INTROSPECTABLE = "org.freedesktop.DBus.Introspectable"
PEER = "org.freedesktop.DBus.Peer"

ROOT = "/org/a11y/atspi/accessible/root"
# Paths of objects that do not exist: ids Qt never gives out, or gave out to no object.
NO_OBJECTS = ["/org/a11y/atspi/accessible/0", "/org/a11y/atspi/accessible/4294967295",
              "/org/a11y/atspi/accessible/root/0", "/org/a11y/atspi/accessible/x"]

# Every method Qt 6.4's bridge answers, read from its source (the introspected ones and those it
# answers beyond them), with the D-Bus signature of its arguments.
METHODS = {
    ACCESSIBLE: {
        "GetChildAtIndex": "i", "GetChildren": "", "GetIndexInParent": "", "GetRelationSet": "",
        "GetRole": "", "GetRoleName": "", "GetLocalizedRoleName": "", "GetState": "",
        "GetAttributes": "", "GetApplication": "", "GetInterfaces": "",
        "GetName": "", "GetDescription": "", "GetChildCount": "", "GetParent": "",
    },
    APPLICATION: {
        "GetLocale": "u", "GetApplicationBusAddress": "", "GetToolkitName": "",
        "GetVersion": "", "GetId": "", "SetId": "i",
    },
    COMPONENT: {
        "Contains": "iiu", "GetAccessibleAtPoint": "iiu", "GetExtents": "u", "GetPosition": "u",
        "GetSize": "", "GetLayer": "", "GetMDIZOrder": "", "GrabFocus": "", "GetAlpha": "",
        "SetExtents": "iiiiu", "SetPosition": "iiu", "SetSize": "ii",
    },
    ACTION: {
        "GetDescription": "i", "GetName": "i", "GetKeyBinding": "i", "GetActions": "",
        "DoAction": "i", "GetNActions": "",
    },
    TEXT: {
        "GetText": "ii", "SetCaretOffset": "i", "GetTextBeforeOffset": "iu",
        "GetTextAtOffset": "iu", "GetTextAfterOffset": "iu", "GetCharacterAtOffset": "i",
        "GetAttributeValue": "is", "GetAttributes": "i", "GetDefaultAttributes": "",
        "GetDefaultAttributeSet": "", "GetCharacterExtents": "iu", "GetOffsetAtPoint": "iiu",
        "GetNSelections": "", "GetSelection": "i", "AddSelection": "ii", "RemoveSelection": "i",
        "SetSelection": "iii", "GetRangeExtents": "iiu", "GetBoundedRanges": "iiiiuuu",
        "GetAttributeRun": "ib", "GetCaretOffset": "", "GetCharacterCount": "",
    },
    EDITABLE: {
        "SetTextContents": "s", "InsertText": "isi", "CopyText": "ii", "CutText": "ii",
        "DeleteText": "ii", "PasteText": "i",
    },
    VALUE: {
        "SetCurrentValue": "d", "GetCurrentValue": "", "GetMaximumValue": "",
        "GetMinimumIncrement": "", "GetMinimumValue": "",
    },
    TABLE: {
        "GetAccessibleAt": "ii", "GetIndexAt": "ii", "GetRowAtIndex": "i",
        "GetColumnAtIndex": "i", "GetRowDescription": "i", "GetColumnDescription": "i",
        "GetRowExtentAt": "ii", "GetColumnExtentAt": "ii", "GetRowHeader": "i",
        "GetColumnHeader": "i", "GetSelectedRows": "", "GetSelectedColumns": "",
        "IsRowSelected": "i", "IsColumnSelected": "i", "IsSelected": "ii",
        "AddRowSelection": "i", "AddColumnSelection": "i", "RemoveRowSelection": "i",
        "RemoveColumnSelection": "i", "GetRowColumnExtentsAtIndex": "i", "GetCaption": "",
        "GetSummary": "", "GetNRows": "", "GetNColumns": "",
    },
}

# The properties it answers, with a value of each one's type for Set.
PROPERTY_VALUES = {
    ACCESSIBLE: {"Name": "", "Description": "", "Parent": ("", "/"), "ChildCount": 0},
    APPLICATION: {"ToolkitName": "", "Version": "", "Id": None},  # Id: set to what it is
    ACTION: {"NActions": 0},
    TEXT: {"CharacterCount": 0, "CaretOffset": 0},
    VALUE: {"MinimumValue": 0.0, "MaximumValue": 0.0, "MinimumIncrement": 0.0,
            "CurrentValue": 0.0},
    TABLE: {"NRows": 0, "NColumns": 0, "Caption": ("", "/"), "Summary": ("", "/"),
            "NSelectedRows": 0, "NSelectedColumns": 0},
}

ORDINARY = {"i": 0, "u": 0, "s": "", "b": False, "d": 0.0}


def shapes(signature):
    """(name, signature, arguments) of every shape of a call whose arguments are `signature`."""
    types = list(signature)
    out = [("well formed", signature, [ORDINARY[t] for t in types])]
    if types:
        out.append(("no arguments", "", []))
    if len(types) > 1:
        out.append(("too few", signature[:-1], [ORDINARY[t] for t in types[:-1]]))
    if types:
        wrong = "".join("i" if t == "s" else "s" for t in types)
        out.append(("wrong types", wrong, [0 if t == "i" else "0" for t in wrong]))
    if "i" in types:
        out.append(("unsigned for signed", signature.replace("i", "u"),
                    [ORDINARY[t] for t in signature.replace("i", "u")]))
    out.append(("one extra", signature + "i", [ORDINARY[t] for t in types] + [0]))

    def each(values):
        return [values.get(t, ORDINARY[t]) for t in types]

    if "i" in types or "u" in types:
        out.append(("largest", signature, each({"i": INT_MAX, "u": UINT_MAX})))
        out.append(("smallest", signature, each({"i": INT_MIN})))
        out.append(("minus one", signature, each({"i": -1})))
    if types.count("i") > 1:  # from the start to the farthest end
        first = types.index("i")
        out.append(("start to largest", signature,
                    [0 if n == first else INT_MAX if t == "i" else ORDINARY[t]
                     for n, t in enumerate(types)]))
    if "s" in types:
        out.append(("long text", signature, each({"s": "7" * 65536, "i": 65536})))
        out.append(("a character of four units", signature, each({"s": THUMB, "i": 1})))
    return out


class Stop(Exception):
    """The program ended, or a call whose answer the rest needs was refused."""


class Bus:
    """Calls on the accessibility bus, each timed."""

    def __init__(self, process):
        self.process = process
        session = dbus.SessionBus()
        address = wait_for("accessibility bus", lambda: self._address(session), process)
        self.bus = dbus.bus.BusConnection(address)
        self.address = address
        self.name = wait_for("program on the accessibility bus", self._find_program, process)
        self.failures = []
        self.calls = 0
        self.slowest = (0.0, "")

    @staticmethod
    def _address(session):
        try:
            return str(session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
                dbus_interface="org.a11y.Bus"))
        except dbus.DBusException:
            return None

    def _find_program(self):
        registry = self.bus.get_object("org.a11y.atspi.Registry",
                                       "/org/a11y/atspi/accessible/root")
        for name, path in registry.GetChildren(dbus_interface=ACCESSIBLE):
            try:
                if "rachuski" in str(self.get(name, path, ACCESSIBLE, "Name")).lower():
                    return str(name)
            except dbus.DBusException:
                pass
        return None

    def get(self, name, path, interface, prop):
        return self.bus.get_object(name, path, introspect=False).Get(
            interface, prop, dbus_interface=PROPERTIES, timeout=HANG)

    def send(self, path, interface, member, signature, arguments):
        """Sends one call; returns ("reply", values) or ("error", name), or None when it was
        never answered. Records calls over the bound."""
        what = f"{path} {interface}.{member}({signature}) {summary(arguments)}"
        for _ in range(TRIES):
            message = dbus.lowlevel.MethodCallMessage(self.name, path, interface or None, member)
            if signature:
                message.append(*arguments, signature=signature)
            start = time.monotonic()
            try:
                reply = self.bus.send_message_with_reply_and_block(message, HANG)
                outcome = ("reply", reply.get_args_list())
            except dbus.DBusException as error:
                outcome = ("error", error.get_dbus_name())
            took = time.monotonic() - start
            self.calls += 1
            if self.process.poll() is not None:
                self.failures.append(f"the program ended with {self.process.returncode} "
                                     f"on {what}")
                raise Stop()
            if took > self.slowest[0]:
                self.slowest = (took, what)
            if outcome == ("error", "org.freedesktop.DBus.Error.NoReply"):
                self.failures.append(f"no answer within {HANG} s: {what}")
                return None
            if took <= BOUND:
                return outcome
        self.failures.append(f"answered only after {took * 1000:.0f} ms, {TRIES} times: {what}")
        return outcome

    def call(self, path, interface, member, signature="", *arguments):
        """A well-formed call whose reply matters: its values. A refusal is recorded and stops
        the run."""
        outcome = self.send(path, interface, member, signature, list(arguments))
        if outcome is None or outcome[0] == "error":
            self.failures.append(f"{interface}.{member}{summary(arguments)} at {path}: {outcome}")
            raise Stop()
        values = outcome[1]
        return values[0] if len(values) == 1 else values


def summary(arguments):
    shown = []
    for a in arguments:
        text = repr(a)
        shown.append(text if len(text) < 20 else text[:16] + "...")
    return "(" + ", ".join(shown) + ")"


def walk(bus, path, seen, depth=0):
    """Every object path below `path` (itself included), with its role name and name."""
    if path in seen or depth > 30:
        return
    seen[path] = (bus.call(path, ACCESSIBLE, "GetRoleName"),
                  str(bus.call(path, PROPERTIES, "Get", "ss", ACCESSIBLE, "Name")))
    for _, child in bus.call(path, ACCESSIBLE, "GetChildren"):
        if str(child) != "/org/a11y/atspi/null":
            walk(bus, str(child), seen, depth + 1)


def find(objects, role, name=None):
    for path, (r, n) in objects.items():
        if r == role and (name is None or n == name):
            return path
    return None


def objects_of(bus, top=None):
    objects = {}
    walk(bus, top or ROOT, objects)
    return objects


def every_shape(bus, targets):
    """The table: every interface and member, every shape, on every target."""
    for target in targets:
        application_id = bus.call(target, PROPERTIES, "Get", "ss", APPLICATION, "Id") \
            if target == ROOT else 0
        for interface, methods in METHODS.items():
            for member, signature in methods.items():
                for _, sig, arguments in shapes(signature):
                    bus.send(target, interface, member, sig, arguments)
            for prop, value in PROPERTY_VALUES.get(interface, {}).items():
                if prop == "Id":
                    value = dbus.Int32(application_id)
                for member, sig, arguments in [
                        ("Get", "ss", [interface, prop]),
                        ("Set", "ssv", [interface, prop, value]),
                        ("Get", "s", [interface]),
                        ("Get", "", []),
                        ("Set", "ss", [interface, prop]),
                        ("Set", "ssi", [interface, prop, 0]),
                        ("Get", "ssi", [interface, prop, 0]),
                        ("Get", "ii", [0, 0])]:
                    bus.send(target, PROPERTIES, member, sig, arguments)
        for interface in [""] + list(METHODS) + [PROPERTIES, INTROSPECTABLE, PEER,
                                                 "org.example.Nothing"]:
            bus.send(target, PROPERTIES, "GetAll", "s", [interface])
        for sig, arguments in [("", []), ("i", [0]), ("ss", [ACCESSIBLE, "Name"])]:
            bus.send(target, PROPERTIES, "GetAll", sig, arguments)
        for interface, member in [(PROPERTIES, "Get"), (PROPERTIES, "Nothing"),
                                  (INTROSPECTABLE, "Introspect"), ("", "Introspect"),
                                  ("org.example.Nothing", "Nothing")]:
            for sig, arguments in [("", []), ("s", ["x"])]:
                bus.send(target, interface, member, sig, arguments)


def answers_that_matter(bus, box, button, failures):
    """The faults found, one by one, through the bus."""
    def text():
        return bus.call(box, TEXT, "GetText", "ii", 0, -1)

    # GetAll answers what each Get does.
    for path in (ROOT, box):
        everything = bus.call(path, PROPERTIES, "GetAll", "s", ACCESSIBLE)
        for prop in PROPERTY_VALUES[ACCESSIBLE]:
            one = bus.call(path, PROPERTIES, "Get", "ss", ACCESSIBLE, prop)
            if everything.get(prop) != one:
                failures.append(f"GetAll at {path} has {prop} = {everything.get(prop)!r}, "
                                f"Get {one!r}")
    # A position far past the text: the text given goes in, and no blanks.
    bus.call(box, EDITABLE, "SetTextContents", "s", "")
    bus.call(box, EDITABLE, "InsertText", "isi", INT_MAX, "7", 1)
    if text() != "7":
        failures.append(f"InsertText({INT_MAX}, '7', 1) left {text()!r}, not '7'")
    # The word at the end of the text and before a first word: answered.
    bus.call(box, EDITABLE, "SetTextContents", "s", "-5")
    for offset, boundary, expected in [(-1, 1, ["5", 1, 2]), (2, 3, ["-5", 0, 2]),
                                       (0, 2, ["-", 0, 1])]:
        got = [str(v) if n == 0 else int(v) for n, v in enumerate(
            bus.call(box, TEXT, "GetTextAtOffset", "iu", offset, boundary))]
        if got != expected:
            failures.append(f"GetTextAtOffset({offset}, {boundary}) on '-5' gave {got}")
    # Extents of a range to the largest end: answered within the bound (the call records it).
    bus.call(box, TEXT, "GetRangeExtents", "iiu", 0, INT_MAX, 0)
    # A caret placed inside a character lands before it; text inserted there goes before it.
    bus.call(box, EDITABLE, "SetTextContents", "s", THUMB)
    bus.call(box, TEXT, "SetCaretOffset", "i", 1)
    caret = int(bus.call(box, PROPERTIES, "Get", "ss", TEXT, "CaretOffset"))
    if caret not in (0, 4):
        failures.append(f"SetCaretOffset(1) in {THUMB!r} left the caret at {caret}")
    bus.call(box, EDITABLE, "InsertText", "isi", 1, "5", 1)
    if text() != "5" + THUMB:
        failures.append(f"InsertText(1, '5', 1) into {THUMB!r} gave {text()!r}")
    # Text attributes: none, in one run over the whole text (not an empty run at the offset,
    # which Orca reads as the end of the text).
    bus.call(box, EDITABLE, "SetTextContents", "s", "ab")
    for member, signature, arguments in [("GetAttributeRun", "ib", (1, False)),
                                         ("GetAttributes", "i", (0,))]:
        attributes, start, end = bus.call(box, TEXT, member, signature, *arguments)
        if (dict(attributes), int(start), int(end)) != ({}, 0, 2):
            failures.append(f"{member}{arguments} on 'ab' gave {dict(attributes)}, "
                            f"{int(start)} to {int(end)}")
    # A wrong type is refused, not converted.
    outcome = bus.send(button, ACTION, "DoAction", "s", ["0"])
    if outcome != ("error", "org.freedesktop.DBus.Error.InvalidArgs"):
        failures.append(f"DoAction('0') on 'zadaj przykład' answered {outcome}")
    bus.call(box, EDITABLE, "SetTextContents", "s", "")


def introspect_every_path(bus, paths, failures, process):
    for path in paths:
        start = time.monotonic()
        done = subprocess.run(["busctl", f"--address={bus.address}", "introspect", bus.name,
                               path], capture_output=True, text=True, timeout=60, check=False)
        took = time.monotonic() - start
        if done.returncode != 0 or process.poll() is not None:
            failures.append(f"busctl introspect {path}: status {done.returncode}, "
                            f"{done.stderr.strip()!r}; program {process.poll()}")
            return
        if path.startswith("/org/a11y/atspi/accessible/") and ACCESSIBLE not in done.stdout:
            failures.append(f"busctl introspect {path} shows no {ACCESSIBLE}")
        if took > bus.slowest[0]:
            bus.slowest = (took, f"busctl introspect {path}")


def play_one_problem(bus, screen, box, process):
    """Asks a problem, types the answer and checks it, all through the bus. A button pressed
    through the bus clicks a moment later, as a button pressed on the screen does."""
    objects = objects_of(bus, screen)
    ask = find(objects, "push button", "zadaj przykład")
    check = find(objects, "push button", "sprawdź")
    if "enabled" not in states(bus, check):  # else a problem is open already
        bus.call(ask, ACTION, "DoAction", "i", 0)

    def labels():
        return [n for r, n in objects_of(bus, screen).values() if r == "label"]

    def problem():
        numbers = [int(n) for n in labels() if n.strip().isdigit()]
        return numbers if len(numbers) == 2 else None

    x, y = wait_for("problem asked through the bus", problem, process)
    answer = str(x + y)
    bus.call(box, EDITABLE, "SetTextContents", "s", "")
    bus.call(box, EDITABLE, "InsertText", "isi", 0, answer, len(answer))
    bus.call(check, ACTION, "DoAction", "i", 0)
    counted = wait_for("the check's count", lambda: [n for n in labels()
                                                     if n.startswith("Dobrych:")], process)
    print(f"played through the bus: {x} + {y} = {answer}; {counted[0]!r}")


STATE_ENABLED = 8


def states(bus, path):
    words = bus.call(path, ACCESSIBLE, "GetState")
    bits = int(words[0]) | int(words[1]) << 32
    return {"enabled"} if bits & (1 << STATE_ENABLED) else set()


def main():
    program = sys.argv[1]
    failures = []
    with program_on_the_bus(program) as process:
        bus = Bus(process)
        objects = objects_of(bus)
        menu_item = wait_for("menu item dodawanie", lambda: find(objects, "menu item", "dodawanie"))
        bus.call(menu_item, ACTION, "DoAction", "i", 0)
        objects = wait_for("drill screen", lambda: (lambda o: o if find(o, "text", "Wynik")
                                                    else None)(objects_of(bus)), process)
        box = find(objects, "text", "Wynik")
        screen = find(objects, "frame", "dodawanie")
        button = find(objects, "push button", "zadaj przykład")
        targets = [ROOT, screen, box, button,
                   find(objects, "label"), find(objects, "menu item", "informacje"),
                   find(objects, "graphic")]
        if None in targets:
            failures.append(f"not every kind of object found: {targets}")
            targets = [t for t in targets if t]
        targets += NO_OBJECTS
        try:
            before = peak_kib(process.pid)
            every_shape(bus, targets)
            answers_that_matter(bus, box, button, failures)
            grown = peak_kib(process.pid) - before
            print(f"{bus.calls} calls on {len(targets)} objects; slowest "
                  f"{bus.slowest[0] * 1000:.1f} ms ({bus.slowest[1]}); peak memory grew by "
                  f"{grown} KiB")
            if grown > GROWTH_KIB:
                failures.append(f"peak memory grew by {grown} KiB over the calls")
            paths = list(objects_of(bus)) + ["/org/a11y/atspi/cache",
                                             "/org/a11y/atspi/registry/deviceeventcontroller"]
            introspect_every_path(bus, paths, failures, process)
            print(f"busctl introspect: {len(paths)} object paths")
            play_one_problem(bus, screen, box, process)
        except Stop:
            pass
        if process.poll() is not None:
            failures.append(f"the program ended with {process.returncode}")
        failures[:0] = bus.failures
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
