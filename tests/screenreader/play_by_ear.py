#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one game of rachuśki by ear with the real screen reader, Orca, and checks what it says.

The game is played on the desktop the test's fixture starts (tests/desktop/desktop.py): Xvfb,
openbox, a D-Bus session bus with the accessibility bus (at-spi2-core) and speech-dispatcher
with Debian's own settings (only its audio sent to ALSA's "null" device); here Orca is started
on it with Polish speech and its debug log written to a file. The program is then played with
keys alone (xdotool), the way a child who cannot see the screen plays it: the topic is chosen
through the menu bar (F10, arrows, Enter); help comes with F1 and About from the menu, where
"System Info..." gives its message; every problem is read from what Orca said, computed and
typed; Enter goes on after every answer; where-am-I (keypad Enter) hears the problem again;
one answer is wrong, one is not a number, and one comes after a stray Tab; the tenth correct
answer ends the game, Enter follows it at a child's pace, then where-am-I; "nowa" starts a new
game. With --language uk the desktop, Orca's voice and the program speak Ukrainian: the game
is played to its grade the same way (without help, About, the non-number and the stray Tab),
then Polish is chosen from the menu of languages and F10 must name the Polish menu "Gra".

Everything is judged from Orca's "SPEECH OUTPUT" lines, and from speech-dispatcher's own log:
the text as it was spoken (no sign read out as a word) and the length of its audio (how long a
child listens to the main menu, a problem and a verdict). The driver never sleeps a fixed time
for speech: it waits (with a generous deadline) until Orca has logged the key it pressed and
then the words it expects, so that the game holds on a loaded machine.

Usage: desktop.py run DESKTOP_DIR play_by_ear.py PROGRAM [--work DIR] [--language uk]
       (ctest: play_by_ear, play_by_ear_uk)
Exits 0 when every check held, 1 otherwise; prints the whole spoken transcript either way.
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
LAUNCHER = HERE / "orca_launcher.py"

# How long one expected utterance may take to come. Generous: two cores shared with compilers.
SPEECH_DEADLINE = float(os.environ.get("RACHUSKI_SPEECH_DEADLINE", "90"))
# What one key brings has all been presented when Orca has said nothing new for SILENT seconds
# and its log has stood still for QUIET seconds (or, while the finale's timer keeps Orca busy,
# BUSY seconds have passed).
SILENT = 1.5
QUIET = 1.0
BUSY = 5.0
# The finale is watched for FINALE_EVENTS events of the blinking controls as Orca saw them, and
# for FINALE_SECONDS at least; FINALE_CAP seconds at most.
FINALE_EVENTS = 12
FINALE_SECONDS = 4.0
FINALE_CAP = 30.0


class Language:
    """What the program says, and the names of what the child reaches, in one language."""

    def __init__(self, **texts):
        self.__dict__.update(texts)
        self.problem = re.compile(r"(\d+)\s+(%s)\s+(\d+)" % "|".join(self.operators),
                                  re.IGNORECASE)


ci = lambda pattern: re.compile(pattern, re.IGNORECASE)
LANGUAGES = {
    # Polish, the design. Ten correct answers and the one wrong one this game gives:
    # 1000 / 11 = 90.9 %, a 5 (rules/grading.cpp); the end says it is the grade, the counts and
    # how to play again. After a check (Orca may add or drop punctuation at the end): what was
    # earned, its number and how many are left; or the right result and the wrong count.
    "pl": Language(
        locale=None, orca_language="pl",
        operators={"plus": "+", "minus": "-", "razy": "*", "podzielić przez": ":"},
        praise=ci(r"dobrze!?\s*\w+\s+numer\s+(\d+),?\s*jeszcze\s+(\d+)"),
        wrong=ci(r"źle,?\s*wynik to\s+(\d+)"),
        wrong_count=ci(r"złych\s+(\d+)"), wrong_word="Złych",
        not_a_number=ci(r"wpisz w okienko liczbę"),
        grade=ci(r"koniec gry,?\s*ocena\s+5\b"),
        end=ci(r"koniec gry,?\s*ocena\s+5\W+bardzo dobrze\W+dobrych\s+10,?\s*złych\s+1\b"
               r".*\bF10\b.*\bnowa\b"),
        new_game=ci(r"\bnowa gra\b"),
        title="rachuśki na liczbach naturalnych", arrows="strzałk",
        main_menus=["program", "wybierz"],
        topics=["dodawanie", "odejmowanie", "mnożenie", "dzielenie"], addition="dodawanie",
        game_menus=["gra", "program"], game_items=["powrót do menu", "nowa", "zakończ"],
        program_items=["informacje", "pomoc"], languages_item="język, мова, language"),
    # Ukrainian, as a child whose desktop speaks it hears the same game.
    "uk": Language(
        locale="uk_UA", orca_language="uk",
        operators={"плюс": "+", "мінус": "-", "помножити на": "*", "поділити на": ":"},
        praise=ci(r"добре!?\s*\w+\s+номер\s+(\d+),?\s*ще\s+(\d+)"),
        wrong=ci(r"ні,?\s*відповідь\s+(\d+)"),
        wrong_count=ci(r"погано\s+(\d+)"), wrong_word="Погано",
        not_a_number=ci(r"впиши у віконце число"),
        grade=ci(r"кінець гри,?\s*оцінка\s+5\b"),
        end=ci(r"кінець гри,?\s*оцінка\s+5\W+дуже добре\W+добре\s+10,?\s*погано\s+1\b"
               r".*\bF10\b.*\bнова\b"),
        new_game=ci(r"\bнова гра\b"),
        title="rachuśki на натуральних числах", arrows="стрілк",
        main_menus=["програма", "вибери"],
        topics=["додавання", "віднімання", "множення", "ділення"], addition="додавання",
        game_menus=["гра", "програма"], game_items=["назад до меню", "нова", "вихід"],
        program_items=["про програму", "довідка"], languages_item="мова, język, language"),
}
# How long a child may listen, in seconds of audio at Orca's default rate (closing pause
# included): the main menu's opening, each verdict, and the typical problem. A problem is its
# two numbers: "79 plus 29", the longest an addition can be, is 3.1 s, so the median problem
# of a game is held to the figure and the longest is reported.
MENU_LIMIT = 8.0
PROBLEM_LIMIT = 3.0
VERDICT_LIMIT = 4.0
# The child's pace after the tenth answer: Enter, as after every answer, this long after it.
CHILD_ENTER_AFTER = 1.5

# English a program's or toolkit's default texts would bring in. The design's own English
# captions ("OK", "System Info...") and the About box's message stay as they are.
# Words that are Polish as well ("to", "problem", "panel", "list", "dialog", "Enter") are not
# in the list.
ENGLISH = set("""
    the and or of is are for with this that you your press click choose select topic
    answer result correct wrong good great score grade game over end help about version
    author close cancel yes button push label text edit frame window image picture filler
    unknown page item alert message box title description name new ask check screen reader
    off type number numbers well done
""".split())


def compute(operators, x, word, y):
    op = operators[word.lower()]
    if op == "+":
        return x + y
    if op == "-":
        return x - y
    if op == "*":
        return x * y
    return x // y


def words(text):
    return re.findall(r"\w+", text.lower())


def contains_words(haystack, needle):
    """Whether the words of needle come one after another among the words of haystack."""
    h, n = words(haystack), words(needle)
    return any(h[i:i + len(n)] == n for i in range(len(h) - len(n) + 1))


class Stop(Exception):
    """The game cannot go on: what was expected was never said."""


# --- Orca's debug log ------------------------------------------------------------------------

class Entry:
    def __init__(self, kind, text, when, echo=False, code=None):
        self.kind = kind  # "key", "speech", "focus" or "event"
        self.text = text
        self.when = when
        self.echo = echo  # speech that presents the key itself, inside Orca's key handling
        self.code = code  # a key's hardware code (keypad Enter is "Return" as Enter is)


class OrcaLog:
    """Reads Orca's debug log as it grows into keys, utterances, focus changes and events."""

    KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*)' \((\d+)\) vvvvv$")
    KEY_END = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT")
    PROCESSED = re.compile(r"^vvvvv PROCESS OBJECT EVENT (\S+) vvvvv$")
    STAMP = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (.*)$")
    # The utterance, then what _speak() appends: an optional voice and the voice's settings.
    SPOKEN = re.compile(r"^(.*?)'(?: voice=\w+)?(?: ?\{.*\}|None)$", re.DOTALL)
    FOCUS = re.compile(r"^ORCA: Changing locusOfFocus from .* to (.*)\. Notify: \w+$")
    EVENT = re.compile(r"^EVENT MANAGER: (\S+) for (\[.*?\]) in \[application \| (.*?)\]")

    def __init__(self, path):
        self.path = path
        self.entries = []
        self._offset = 0
        self._rest = b""
        self._pending = None  # an utterance whose text goes on over the next lines
        self._in_key = False
        self.last_growth = self.last_said = time.monotonic()

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return
        if not data:
            return
        self._offset += len(data)
        self.last_growth = time.monotonic()
        data = self._rest + data
        lines = data.split(b"\n")
        self._rest = lines.pop()
        for raw in lines:
            self._line(raw.decode("utf-8", "replace"))

    def _finish(self, text):
        m = self.SPOKEN.match(text)
        spoken = m.group(1) if m else text.rsplit("'", 1)[0]
        when, echo = self._pending[1], self._pending[2]
        self._pending = None
        self.entries.append(Entry("speech", spoken, when, echo))
        self.last_said = time.monotonic()

    def _line(self, line):
        if self._pending is not None:
            # Orca indents the further lines of a multi-line message by 18 spaces.
            if line.startswith(" " * 18) and not self.SPOKEN.match(self._pending[0]):
                self._pending[0] += "\n" + line[18:]
                if self.SPOKEN.match(self._pending[0]):
                    self._finish(self._pending[0])
                return
            self._finish(self._pending[0])
        m = self.KEY.match(line)
        if m:
            self._in_key = True
            self.entries.append(Entry("key", m.group(1), time.monotonic(), code=int(m.group(2))))
            return
        if self.KEY_END.match(line) or line.startswith("vvvvv PROCESS"):
            self._in_key = False
            m = self.PROCESSED.match(line)
            if m:
                self.entries.append(Entry("processed", m.group(1), time.monotonic()))
            return
        m = self.STAMP.match(line)
        if not m:
            return
        when, message = m.groups()
        if message.startswith("SPEECH OUTPUT: '"):
            text = message[len("SPEECH OUTPUT: '"):]
            self._pending = [text, when, self._in_key]
            if self.SPOKEN.match(text):
                self._finish(text)
            return
        m = self.FOCUS.match(message)
        if m:
            self.entries.append(Entry("focus", m.group(1), when))
            self.last_said = time.monotonic()
            return
        m = self.EVENT.match(message)
        if m:
            self.entries.append(Entry("event", "%s %s" % (m.group(1), m.group(2)), when))

    def mark(self):
        self.poll()
        return len(self.entries)

    def since(self, mark, kind="speech", echo=False):
        return [e for e in self.entries[mark:] if e.kind == kind and (echo or not e.echo)]

    def said(self, mark):
        return [e.text for e in self.since(mark)]


# --- speech-dispatcher's log ------------------------------------------------------------------

def spoken_words(text):
    """The words of a text as speech-dispatcher got it: its SSML marks left out."""
    return re.findall(r"\w+", re.sub(r"<[^>]*>", " ", text).lower())


class Message:
    def __init__(self, text):
        self.text = text  # as it was spoken, a sign read out as its word
        self.seconds = 0.0  # of audio, at the rate it was spoken


class SpeechLog:
    """speech-dispatcher's log at level 5: every message as spoken, and the audio made of it.

    The audio goes to ALSA's null device, which takes it at once; its length is the time a
    child would listen to it."""

    INCOMING = re.compile(r"^\[[^]]*\] speechd:\s+Incoming text: \|(.*)\|\s*$")
    RATE = re.compile(r"^\[[^]]*\] speechd:\s+Got audio parameter sample_rate (\d+)$")
    SAMPLES = re.compile(r"^\[[^]]*\] speechd:\s+Got audio parameter num_samples (\d+)$")

    def __init__(self, path, offset=0):
        """The log from offset (bytes) on."""
        self.messages = []
        rate = 0
        try:
            with open(path, "rb") as f:
                f.seek(offset)
                lines = f.read().decode("utf-8", "replace").splitlines()
        except FileNotFoundError:
            lines = []
        for line in lines:
            m = self.INCOMING.match(line)
            if m:
                self.messages.append(Message(m.group(1)))
                continue
            m = self.RATE.match(line)
            if m:
                rate = int(m.group(1))
                continue
            m = self.SAMPLES.match(line)
            if m and rate and self.messages:
                self.messages[-1].seconds += int(m.group(1)) / rate

    def match(self, entries):
        """Pairs Orca's utterances with the messages they became, in order: an utterance's
        words stand in its message, which may hold more (a sign read out). {id(entry): Message}"""
        paired = {}
        start = 0
        for e in entries:
            want = spoken_words(e.text)
            if not want:
                continue
            for k in range(start, min(start + 12, len(self.messages))):
                have = iter(spoken_words(self.messages[k].text))
                if all(w in have for w in want):
                    paired[id(e)] = self.messages[k]
                    start = k + 1
                    break
        return paired


# --- the private desktop ---------------------------------------------------------------------

def wait_for(what, condition, deadline, alive=()):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        for name, proc in alive:
            if proc.poll() is not None:
                raise Stop("%s ended (status %s) while waiting for %s" % (name, proc.returncode, what))
        time.sleep(0.1)
    raise Stop("gave up after %.0f s waiting for %s" % (deadline, what))


class Desktop:
    """Orca and the program on the desktop the test runs on: its X server with openbox, its
    session and accessibility buses and speech-dispatcher, started by the test's fixture
    (tests/desktop/desktop.py), which hands over where they are in the environment."""

    def __init__(self, work, language):
        self.work = work
        self.language = language
        self.procs = []  # (name, Popen), started in this order, each leading its own group
        home = work / "home"
        for d in (home, work / "config", work / "data", work / "cache", work / "logs"):
            d.mkdir(parents=True, exist_ok=True)
        keep = ("PATH", "TERM", "TZ", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")
        self.env = {k: v for k, v in os.environ.items() if k in keep}
        self.env.update({
            "HOME": str(home),
            "XDG_CONFIG_HOME": str(work / "config"),
            "XDG_DATA_HOME": str(work / "data"),
            "XDG_CACHE_HOME": str(work / "cache"),
            # Orca's own words (role names, messages) in Polish from its translation; no
            # Polish locale needs to be generated for that.
            "LANG": "C.UTF-8",
            "LANGUAGE": language.orca_language,
        })
        if language.locale:
            # A desktop in that language: its locale, built here so that none need be
            # installed (the locales package has its source).
            locales = work / "locale"
            locales.mkdir(exist_ok=True)
            made = locales / (language.locale + ".UTF-8")
            subprocess.run(["localedef", "-i", language.locale, "-f", "UTF-8", str(made)],
                           capture_output=True)
            if not made.exists():
                raise Stop("could not make the locale %s" % language.locale)
            self.env.update({"LOCPATH": str(locales), "LANG": language.locale + ".UTF-8"})
        self.orca_log = work / "orca-debug.log"
        self.speech_log = Path(os.environ.get("RACHUSKI_SPEECH_LOG", "/nonexistent"))
        self.speech_from = 0

    def start(self, name, argv, env=None):
        # Each in a process group of its own, which takes along what it starts when it is
        # stopped.
        out = open(self.work / "logs" / (name + ".log"), "wb")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=out, start_new_session=True)
        out.close()
        self.procs.append((name, proc))
        return proc

    def up(self):
        missing = [k for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")
                   if k not in self.env]
        if missing or not self.speech_log.exists():
            raise Stop("no desktop with speech to play on (%s): run it through ctest, whose "
                       "fixture starts one" % ", ".join(missing or ["RACHUSKI_SPEECH_LOG"]))
        # What speech-dispatcher spoke before this game is no part of it.
        self.speech_from = self.speech_log.stat().st_size
        self.start_orca()

    def start_orca(self):
        prefs = self.work / "orca"
        if prefs.exists():
            shutil.rmtree(prefs)
        prefs.mkdir()
        # A settings file of its own makes this not Orca's first start (no set-up questions);
        # speech in Polish, no sounds, no braille. Everything else as Orca ships it, key echo
        # included, as a child would hear it.
        profile = ["Default", "default"]
        voice = {"established": False,
                 "family": {"lang": self.language.orca_language, "dialect": ""}}
        (prefs / "user-settings.conf").write_text(json.dumps({
            "general": {
                "firstStart": False, "startingProfile": profile, "activeProfile": profile,
                "enableSpeech": True, "enableSound": False, "enableBraille": False,
                "speechServerFactory": "speechdispatcherfactory",
                "voices": {"default": voice},
            },
            "profiles": {"default": {"profile": profile}},
            "pronunciations": {},
            "keybindings": {},
        }, indent=1))
        if self.orca_log.exists():
            self.orca_log.unlink()
        self.orca = self.start("Orca", ["/usr/bin/python3", str(LAUNCHER),
                                        "--debug-file", str(self.orca_log),
                                        "--user-prefs", str(prefs)])
        log_text = lambda: self.orca_log.read_text(errors="replace") if self.orca_log.exists() else ""
        wait_for("Orca to start", lambda: "ORCA: Startup complete" in log_text(), 120, self.procs)
        if "SPEECH: Using speech server factory: speechdispatcherfactory" not in log_text():
            raise Stop("Orca started without speech-dispatcher (see %s)" % self.orca_log)

    def run_program(self, program):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = self.start("rachuski", [str(program)], env=env)
        return self.program

    def down(self):
        for name, proc in reversed(self.procs):
            # The whole group: what a process started may outlive it.
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


# --- the player ------------------------------------------------------------------------------

# Keys as xdotool presses them and as Orca logs them: (name, hardware code or None).
SEEN_AS = {"KP_Enter": ("Return", 104), "shift+Tab": ("Backtab", None),
           # Orca logs the Alt of an access key, not the letter.
           "alt+s": ("Alt_L", None)}


class Player:
    def __init__(self, desktop, log, language):
        self.t = language
        self.desktop = desktop
        self.log = log
        self.failures = []
        self.timed = []  # (what, mark) of the steps whose listening time counts
        self.listening = {}  # what: [seconds of each such step]

    def alive(self):
        return [("rachuski", self.desktop.program), ("Orca", self.desktop.orca)]

    def fail(self, what, message, mark):
        said = self.log.said(mark)
        self.failures.append("%s: %s\n      Orca said since: %s" % (
            what, message, " | ".join(said) if said else "(nothing)"))

    def press(self, key):
        """Presses one key and waits until Orca has handled it; returns the mark before it."""
        mark = self.log.mark()
        subprocess.run(["xdotool", "key", key], env=self.desktop.env, check=True)
        wait_for("Orca to get the key %s" % key, lambda: self._key_seen(mark, key),
                 SPEECH_DEADLINE, self.alive())
        return mark

    def whereami(self):
        """Orca's where-am-I (keypad Enter); returns what it said."""
        m = self.press("KP_Enter")
        self.settle()
        return self.joined(m)

    def type(self, key):
        """Types one key into the answer box and waits until Orca has taken in the change.

        A child types slower than xdotool: without the wait the box's change reaches Orca
        after the next key, and Orca reads it out as text that appeared by itself."""
        mark = self.press(key)
        def taken_in():
            self.log.poll()
            return any(e.text.startswith("object:text-changed:")
                       for e in self.log.since(mark, "processed"))
        wait_for("Orca to take in the answer box's change after %s" % key, taken_in,
                 SPEECH_DEADLINE, self.alive())

    def _key_seen(self, mark, key):
        self.log.poll()
        name, code = SEEN_AS.get(key, (key, None))
        return any(e.kind == "key" and e.text == name and code in (None, e.code)
                   for e in self.log.entries[mark:])

    def hear(self, what, pattern, mark):
        """Waits until an utterance since mark matches; returns the match."""
        def found():
            self.log.poll()
            for text in self.log.said(mark):
                m = pattern.search(text) if hasattr(pattern, "search") else \
                    (text if pattern(text) else None)
                if m:
                    return m
            return None
        try:
            return wait_for(what, found, SPEECH_DEADLINE, self.alive())
        except Stop as stop:
            said = self.log.said(mark)
            raise Stop("%s\n      Orca said since: %s" % (stop, " | ".join(said) or "(nothing)"))

    def settle(self):
        """Waits until what one key brought has all been presented."""
        start = time.monotonic()
        while True:
            self.log.poll()
            now = time.monotonic()
            if now - self.log.last_said >= SILENT and (
                    now - self.log.last_growth >= QUIET or now - start >= BUSY):
                return
            # Speech that never ends is for the checks to report, not to wait out.
            if now - start >= FINALE_CAP:
                return
            time.sleep(0.1)

    def joined(self, mark):
        return " ".join(self.log.said(mark))

    # -- menus --

    def choose(self, menus, items, item):
        """F10, then Right along `menus` (each named as the arrow reaches it, not after going
        round the bar), then Down until Orca names `item`, then Enter."""
        for n, menu in enumerate(menus):
            key = "F10" if n == 0 else "Right"
            mark = self.press(key)
            heard = self.hear("Orca to name a menu after %s" % key, lambda t: bool(words(t)), mark)
            if words(heard)[:len(words(menu))] != words(menu):
                self.fail("menu", "%s named %r, not the menu %s" % (key, heard, menu), mark)
            self.settle()

        def named(text):
            # The item's name first; Orca may add its role or position after it.
            return next((i for i in items if words(text)[:len(words(i))] == words(i)), None)

        for n in range(len(items) + 1):
            mark = self.press("Down")
            heard = self.hear("Orca to name a menu item (%s)" % ", ".join(items), named, mark)
            self.settle()
            if n == 0 and named(heard) != items[0]:
                self.fail("menu", "Down named %r, not the menu's first item %s" % (
                    heard, items[0]), mark)
            if named(heard) == item:
                return self.press("Return")
        raise Stop("the menu item %s was never named" % item)

    # -- the game --

    def play(self, program):
        """The whole game in Polish; in another language the game itself, then a switch to
        Polish."""
        t = self.t
        full = t is LANGUAGES["pl"]
        m_start = self.log.mark()
        self.desktop.run_program(program)
        self.hear("the main menu's title", lambda said: t.title in said, m_start)
        self.settle()
        self.timed.append(("the main menu", m_start))
        menu_said = self.joined(m_start)
        # The main menu's description says how to reach the topics.
        if not (re.search(r"\bF10\b", menu_said) and re.search(t.arrows, menu_said, re.I)):
            self.fail("main menu", "it does not say how to reach a topic with F10 and the "
                                   "arrows", m_start)

        # F10 names "program", Right "wybierz" (not after going round the bar), Down its first
        # item.
        m = self.choose(t.main_menus, t.topics, t.addition)
        self.hear("the addition drill's window", lambda said: t.addition in said.lower(), m)
        self.settle()

        if full:
            self.help_and_about()

        correct = wrong = 0
        typed_letters = stray_tab = False
        while correct < 10:
            # The problem, once, right after the ask, with the focus in the answer box.
            m = self.press("Return")
            found = self.hear("the problem in words", t.problem, m)
            self.settle()
            problems = [said for said in self.log.said(m) if t.problem.search(said)]
            if len(problems) != 1:
                self.fail("problem", "spoken %d times after one ask" % len(problems), m)
            if not self.focus_in_answer_box():
                self.fail("problem", "after the ask the focus is not in the answer box", m)
            # Asks after the first find the focus in the answer box already: what a child hears
            # over and over.
            if correct + wrong > 0:
                self.timed.append(("a problem", m))
            x, word, y = int(found.group(1)), found.group(2), int(found.group(3))
            answer = compute(t.operators, x, word, y)
            problem = "%d %s %d" % (x, word, y)

            if correct + wrong == 0:
                # Where-am-I in the answer box says the problem again.
                m = self.log.mark()
                if not contains_words(self.whereami(), problem):
                    self.fail("where-am-I", "the answer box does not say its problem %s" %
                              problem, m)

            if full and not typed_letters:
                # A non-number brings the message box, a plain dialog; Enter closes it, and the
                # window comes back once, with the problem.
                typed_letters = True
                for key in "ab":
                    self.type(key)
                m = self.press("Return")
                self.hear("the message box for a non-number", t.not_a_number, m)
                self.settle()
                if re.search(r"\balarm", self.joined(m), re.I):
                    self.fail("message box", "announced as an alarm", m)
                m = self.press("Return")
                try:
                    self.hear("the problem after the message box",
                              lambda t: contains_words(t, problem), m)
                except Stop:
                    self.fail("message box", "the problem was not said again after it", m)
                self.settle()
                self.back_once("message box", "dodawanie", m)
                # The answer box's text whole, not cut short by its runs of text attributes.
                if "ab" not in [w for t in self.log.said(m) for w in words(t)]:
                    self.fail("message box", "the answer box's text ab was not read whole", m)
                for _ in "ab":
                    self.type("BackSpace")
                self.settle()

            if full and correct == 2 and not stray_tab:
                # A stray Tab leaves the answer box; the digits go back into it, and Enter
                # checks them: praise, no message box.
                stray_tab = True
                self.press("Tab")
                self.settle()

            give = answer + 1 if wrong == 0 and correct == 3 else answer
            for digit in str(give):
                self.type(digit)
            m = self.press("Return")
            if t.not_a_number.search(" ".join(self.log.said(m))):
                self.fail("stray Tab", "the typed answer was not taken", m)
            if give != answer:
                wrong += 1
                # The right result, and the count that changed.
                line = self.hear("the feedback on a wrong answer", t.wrong, m)
                if int(line.group(1)) != answer:
                    self.fail("verdict", "the wrong-answer line says %r for %s = %d" % (
                        line.group(0), problem, answer), m)
                self.expect_count(t.wrong_count, wrong, t.wrong_word, m)
                self.settle()
                self.timed.append(("a verdict", m))
            elif correct < 9:
                correct += 1
                # What was earned, its number and how many are left.
                praise = self.hear("the praise for a correct answer", t.praise, m)
                if (int(praise.group(1)), int(praise.group(2))) != (correct, 10 - correct):
                    self.fail("verdict", "the praise says %r after %d correct answers" % (
                        praise.group(0), correct), m)
                self.settle()
                self.timed.append(("a verdict", m))
            else:
                correct += 1
                self.the_end(m)
        if full:
            self.finale()
            self.new_game()
        else:
            self.switch_to_polish()

    def switch_to_polish(self):
        """Polish chosen with keys from the menu of languages; the window's menus then speak
        Polish."""
        t = self.t
        m = self.choose(t.game_menus, t.program_items + [t.languages_item], t.languages_item)
        self.settle()
        # Enter opens the menu of languages: Down until Orca names "polski", then Enter.
        for _ in range(4):
            if "polski" in words(self.joined(m)):
                break
            m = self.press("Down")
            self.settle()
        else:
            raise Stop("the menu of languages never named polski")
        m = self.press("Return")
        self.settle()
        m = self.press("F10")
        heard = self.hear("Orca to name a menu after F10", lambda said: bool(words(said)), m)
        if words(heard)[:1] != ["gra"]:
            self.fail("language", "after choosing polski, F10 named %r, not the menu Gra" %
                      heard, m)
        self.settle()
        self.press("Escape")
        self.settle()

    def the_end(self, mark):
        """The tenth answer: the end, first; Enter as a child presses it after every answer;
        where-am-I."""
        pressed = time.monotonic()
        t = self.t
        self.hear("the end of the game and its grade", t.grade, mark)
        # Orca may name the notification's role first.
        first = next((said for said in self.log.said(mark)
                      if words(said) not in (["powiadomienie"], ["сповіщення"])), "")
        if not t.end.search(first):
            self.fail("end", "the end was not said first, whole: %r" % first, mark)
        # A child's pace, not a wait for the program: Enter this long after the tenth answer,
        # which cuts the reader short.
        time.sleep(max(0.0, pressed + CHILD_ENTER_AFTER - time.monotonic()))
        m = self.press("Return")
        try:
            self.hear("the end again after Enter", t.grade, m)
        except Stop:
            self.fail("end", "Enter in the finale did not say the end again", m)
        self.settle()
        m = self.log.mark()
        if not t.grade.search(self.whereami()):
            self.fail("end", "where-am-I did not say the grade", m)

    def new_game(self):
        """ "nowa" from the menu "Gra" says that a new game has begun."""
        t = self.t
        m = self.choose(t.game_menus[:1], t.game_items, t.game_items[1])
        try:
            self.hear("a new game", t.new_game, m)
        except Stop:
            self.fail("new game", '"nowa" did not say that a new game has begun', m)
        self.settle()

    def expect_count(self, pattern, value, name, mark):
        def count_said(text):
            return any(int(g) == value for g in pattern.findall(text))
        try:
            self.hear("%s %d" % (name, value), count_said, mark)
        except Stop:
            self.fail("verdict", "the changed count %s %d was not spoken" % (name, value), mark)

    def focus_in_answer_box(self):
        self.log.poll()
        focus = [e.text for e in self.log.entries if e.kind == "focus"]
        return bool(focus) and re.match(r"\[(text|entry|password text) \|", focus[-1])

    def back_once(self, what, window, mark):
        """After a message box has closed: the window it stood over announced once, and no
        other window of the program activated before it (which a reader may announce too)."""
        announced = [t for t in self.log.said(mark)
                     if words(t)[:len(words(window))] == words(window)]
        if len(announced) != 1:
            self.fail(what, "the window %s was announced %d times after its message box" % (
                window, len(announced)), mark)
        activated = [e.text for e in self.log.since(mark, "event")
                     if e.text.startswith("window:activate ")]
        others = [a for a in activated if not a.endswith("| %s]" % window)]
        if others:
            self.fail(what, "other windows came first after the message box: %s" % (
                ", ".join(others)), mark)

    def help_and_about(self):
        # F1 opens help, which says the keys; About says its name, version and author.
        m = self.press("F1")
        try:
            self.hear("help's keys", lambda t: re.search(r"\bF10\b.*\bEnter\b", t), m)
        except Stop:
            self.fail("help", "help did not say the keys", m)
        self.settle()
        m = self.press("Return")  # "zamknij", the only control of help, has the focus
        self.hear("the drill window again", lambda t: "dodawanie" in t.lower(), m)
        self.settle()

        m = self.choose(["gra", "program"], ["informacje", "pomoc"], "informacje")
        texts = {"its name": "rachuśki", "its version": "wersja " + source_version(),
                 "its author": source_author()}
        missing = lambda: [w for w, t in texts.items() if not contains_words(self.joined(m), t)]
        try:
            self.hear("About's texts", lambda t: not missing(), m)
        except Stop:
            for what in missing():
                self.fail("About", "it did not say %s (%s)" % (what, texts[what]), m)
        self.settle()
        # "System Info..." by its access key: on Linux always the message, which OK closes;
        # then About once more, once, with the focus on OK still.
        m = self.press("alt+s")
        self.hear("the System Information message",
                  lambda t: contains_words(t, source_sysinfo_message()), m)
        self.settle()
        m = self.press("Return")
        try:
            self.hear("About again after its message",
                      lambda t: contains_words(t, "informacje rachuśki"), m)
        except Stop:
            self.fail("About", "not announced again after the System Information message", m)
        self.settle()
        self.back_once("About", "informacje rachuśki", m)
        m = self.press("Return")  # OK, the default button
        self.hear("the drill window again", lambda t: "dodawanie" in t.lower(), m)
        self.settle()

    def finale(self):
        """While the child does nothing, the blinking finale says nothing and keeps the focus."""
        mark = self.log.mark()
        start = time.monotonic()
        # Several ticks of the finale's timer as Orca saw them (the blinking controls' events),
        # and at least a few seconds, whichever is later; not more than the cap.
        while time.monotonic() - start < FINALE_CAP:
            self.log.poll()
            events = self.log.since(mark, "event")
            if len(events) >= FINALE_EVENTS and time.monotonic() - start >= FINALE_SECONDS:
                break
            time.sleep(0.2)
        self.log.poll()
        events = self.log.since(mark, "event")
        said = self.log.said(mark)
        moved = self.log.since(mark, "focus")
        self.finale_events = len(events)
        self.finale_seconds = time.monotonic() - start
        if said:
            self.fail("finale", "spoken with no key pressed: %s" % " | ".join(said), mark)
        if moved:
            self.fail("finale", "the focus moved: %s" % ", ".join(e.text for e in moved), mark)

    # -- over the whole game --

    def check_whole(self):
        segments = []  # what Orca said after each key, up to the next one
        current = ("start", [])
        for e in self.log.entries:
            if e.kind == "key":
                segments.append(current)
                current = (e.text, [])
            elif e.kind == "speech" and not e.echo:
                current[1].append(e.text)
        segments.append(current)
        for key, said in segments:
            seen = set()
            for text in said:
                norm = " ".join(words(text))
                if norm and norm in seen:
                    self.failures.append("said once: spoken twice after the key %s: %r\n"
                                         "      Orca said then: %s" % (key, text, " | ".join(said)))
                seen.add(norm)
        designed = re.compile(re.escape(source_sysinfo_message()), re.IGNORECASE)
        for e in self.log.entries:
            if e.kind == "speech" and not e.echo:
                english = sorted(set(words(designed.sub(" ", e.text))) & ENGLISH)
                if english:
                    self.failures.append("Polish: not Polish (%s): %r" % (", ".join(english),
                                                                            e.text))
        self.check_speech()

    def check_speech(self):
        """From speech-dispatcher's own log: no sign read out as a word, and how long a child
        listens to the main menu, a problem and a verdict."""
        speech = SpeechLog(self.desktop.speech_log, self.desktop.speech_from)
        if not speech.messages:
            self.failures.append("speech-dispatcher: its log has no message (%s)" %
                                 self.desktop.speech_log)
            return
        for message in speech.messages:
            if ":" in re.sub(r"<[^>]*>", "", message.text) or \
                    "dwukropek" in spoken_words(message.text):
                self.failures.append("signs: a colon spoken: %r" % message.text)
        spoken = [e for e in self.log.entries if e.kind == "speech"]
        paired = speech.match(spoken)
        for e in spoken:
            message = paired.get(id(e))
            if message is None:
                continue
            extra = list(spoken_words(message.text))
            for w in spoken_words(e.text):
                if w in extra:
                    extra.remove(w)
            if extra:
                self.failures.append("signs: %r was spoken as %r (%s)" % (
                    e.text, message.text, " ".join(extra)))
        # Each timed step: what Orca said after its key up to the next key, as heard.
        limits = {"the main menu": MENU_LIMIT, "a problem": PROBLEM_LIMIT,
                  "a verdict": VERDICT_LIMIT}
        entries = self.log.entries
        keys = [n for n, e in enumerate(entries) if e.kind == "key"] + [len(entries)]
        for what, mark in self.timed:
            # The main menu: from the start to the first key; any other step: from its own key
            # (the first after its mark) to the next.
            later = [n for n in keys if n >= mark]
            begin, end = (mark, later[0]) if what == "the main menu" else later[:2]
            step = [e for e in entries[begin:end] if e.kind == "speech" and not e.echo]
            unmatched = [e.text for e in step if id(e) not in paired]
            if unmatched:
                self.failures.append("listening: no audio found for %s: %s" % (
                    what, " | ".join(unmatched)))
                continue
            seconds = sum(paired[id(e)].seconds for e in step)
            self.listening.setdefault(what, []).append(seconds)
            if seconds > limits[what] and what != "a problem":
                self.failures.append("listening: %s takes %.1f s (at most %.0f s): %s" % (
                    what, seconds, limits[what], " | ".join(e.text for e in step)))
        problems = sorted(self.listening.get("a problem", []))
        if problems and problems[len(problems) // 2] > limits["a problem"]:
            self.failures.append("listening: a problem takes %.1f s as a rule (at most %.0f s)" % (
                problems[len(problems) // 2], limits["a problem"]))

    def transcript(self):
        lines = []
        for e in self.log.entries:
            if e.kind == "key":
                # Orca calls keypad Enter "Return" too.
                lines.append("  [%s]" % ("KP_Enter" if (e.text, e.code) == SEEN_AS["KP_Enter"]
                                         else e.text))
            elif e.kind == "speech":
                if e.echo:
                    continue
                lines.append("      %s" % e.text.replace("\n", " / "))
        return "\n".join(lines)


# --- texts the program shows, from its source ------------------------------------------------

def source_version():
    m = re.search(r"project\(rachuski VERSION (\d+\.\d+\.\d+)",
                  (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8"))
    if not m:
        raise Stop("no project version in CMakeLists.txt")
    return m.group(1)


def source_author():
    m = re.search(r'kAuthor = QStringLiteral\("([^"]+)"\)',
                  (SOURCE / "info" / "aboutbox.cpp").read_text(encoding="utf-8"))
    if not m:
        raise Stop("no author (kAuthor) in info/aboutbox.cpp")
    return "autor " + m.group(1)


def source_sysinfo_message():
    m = re.search(r'tr\("(System Information[^"]+)"\)',
                  (SOURCE / "info" / "aboutbox.cpp").read_text(encoding="utf-8"))
    if not m:
        raise Stop("no system-information message in info/aboutbox.cpp")
    return m.group(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", type=Path)
    parser.add_argument("--work", type=Path, help="folder for the logs (default: a new one in /tmp)")
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="pl",
                        help="the language of the desktop, the reader and the program")
    args = parser.parse_args()
    program = args.program.resolve()
    if not os.access(program, os.X_OK):
        print("play_by_ear: no program at %s" % program, file=sys.stderr)
        return 1
    work = args.work or Path(tempfile.mkdtemp(prefix="rachuski-screenreader."))
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    work = work.resolve()

    def stop_on_signal(signum, frame):
        raise Stop("stopped by signal %d" % signum)

    # A timeout around the test still takes the private desktop down.
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGINT, stop_on_signal)
    started = time.monotonic()
    language = LANGUAGES[args.language]
    stopped = None
    try:
        desktop = Desktop(work, language)
    except Stop as stop:
        print("\nFAILED: %s" % stop, file=sys.stderr)
        return 1
    log = OrcaLog(desktop.orca_log)
    player = Player(desktop, log, language)
    stopped = None
    try:
        desktop.up()
        player.play(program)
    except Stop as stop:
        stopped = str(stop)
    except subprocess.CalledProcessError as error:
        stopped = "a command failed: %s" % error
    finally:
        # What Orca says while it is stopped is no part of the game.
        log.poll()
        log.poll = lambda: None
        desktop.down()
    if stopped is None:
        player.check_whole()

    print("What Orca said (keys pressed in brackets; Orca's echo of them left out):")
    print(player.transcript() or "  (nothing)")
    print()
    print("Orca's debug log: %s; Orca's and the program's output: %s; speech-dispatcher's "
          "log: %s" % (desktop.orca_log, work / "logs", desktop.speech_log))
    for what, seconds in player.listening.items():
        print("Listening time of %s: %s s (median %.1f s, longest %.1f s)." % (
            what, ", ".join("%.1f" % t for t in seconds), sorted(seconds)[len(seconds) // 2],
            max(seconds)))
    if hasattr(player, "finale_events"):
        print("Finale watched for %.1f s, %d events from the program seen by Orca." % (
            player.finale_seconds, player.finale_events))
    print("Played in %.0f s." % (time.monotonic() - started))
    if stopped:
        print("\nFAILED: the game could not go on: %s" % stopped, file=sys.stderr)
        tail = [e for e in log.entries if e.kind in ("key", "speech")][-40:]
        print("Last of what Orca logged:", file=sys.stderr)
        for e in tail:
            print("  %s %s" % ("key" if e.kind == "key" else "said", e.text), file=sys.stderr)
    for failure in player.failures:
        print("FAILED " + failure, file=sys.stderr)
    if stopped or player.failures:
        return 1
    print("Every check held: played by ear to the grade.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
