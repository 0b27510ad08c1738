#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays rachuski.exe under Wine on an X server as a child would, through the window system
(xdotool's clicks and keys), and saves a picture of every window it meets:

- the main menu opens centred on the screen with its caption;
- each of the four tiles opens its drill screen, which "powrót do menu" closes again;
- letters typed as an answer bring the message box "Wpisz w okienko liczbę";
- a whole addition game played with the keyboard alone reaches its grade;
- the help screen and the About box open from the menus;
- "System Info..." starts the program the registry names, and shows the message when it
  names nothing that exists;
- "zakończ" ends the program.

It waits for what the program shows (a window, a text, a picture that has stopped changing),
never a fixed time. OUTPUT_FOLDER is emptied first.

    playthrough.py RACHUSKI_EXE MARKER_EXE OUTPUT_FOLDER
    playthrough.py --dpi DPI RACHUSKI_EXE OUTPUT_FOLDER   (the main menu at 144 or 192 dpi)
Needs DISPLAY and WINEPREFIX (a prefix made for this run); ends the prefix's Wine server.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import xshot  # noqa: E402

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
# How long the program may take to show what an action brings.
DEADLINE = 20.0
TWIPS = 15
START_CAPTION = "rachuśki na liczbach naturalnych"
START_CLIENT = (7515 // TWIPS, 5835 // TWIPS)
# Tiles of the main menu (client pixels) and the caption of the screen each opens.
TILES = [
    ("mnozenie", (5520, 1320, 1695, 735), "tabliczka mnożenia"),
    ("dodawanie", (5520, 2400, 1695, 735), "dodawanie"),
    ("odejmowanie", (5520, 3480, 1695, 735), "odejmowanie"),
    ("dzielenie", (5520, 4560, 1695, 735), "dzielenie"),
]
# The addition screen: client size, the two numbers and the answer box, in twips.
ADD_CLIENT = (7485 // TWIPS, 6090 // TWIPS)
ADD_LABEL1 = (240, 1560, 1215, 735)
ADD_LABEL2 = (2640, 1560, 1215, 735)
ADD_TEXT1 = (5040, 1560, 1095, 735)
ADD_LABEL3 = (2160, 3360, 2895, 735)
# The About box: client size and its "System Info..." button, in twips.
ABOUT_CLIENT = (5730 // TWIPS, 3555 // TWIPS)
ABOUT_SYSINFO = (4260, 3075, 1245, 345)

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
        windows = xdotool("search", "--onlyvisible", "--name", ".").split()
        print("     windows: " + "; ".join(
            "%s [%s]" % (w, xdotool("getwindowname", w)) for w in windows), flush=True)
    return ok


def xdotool(*args, timeout=30):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          timeout=timeout).stdout.strip()


def find(caption, timeout=20.0):
    """The visible X window with exactly this caption, or None."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        ids = xdotool("search", "--onlyvisible", "--name", "^%s$" % caption).split()
        if ids:
            return int(ids[-1])
        time.sleep(0.1)
    return None


def gone(caption, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if not xdotool("search", "--onlyvisible", "--name", "^%s$" % caption).split():
            return True
        time.sleep(0.1)
    return False


def geometry(window):
    out = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return int(out["X"]), int(out["Y"]), int(out["WIDTH"]), int(out["HEIGHT"])


def stable(window, shows=lambda image: True, region=lambda image: image, timeout=DEADLINE):
    """The window's picture once it shows what `shows` asks of it and its region has stopped
    changing (two pictures in a row alike); after the timeout, the last picture, which the
    caller's check then judges."""
    end = time.monotonic() + timeout
    last = None
    while True:
        image = xshot.grab(window)
        if shows(image):
            if last is not None and rows(region(image)) == rows(region(last)):
                return image
            last = image
        else:
            last = None
        if time.monotonic() >= end:
            return image
        time.sleep(0.1)


def rows(part):
    """The pixels of a picture, or of each picture in a tuple of them."""
    return tuple(rows(p) for p in part) if isinstance(part, tuple) else part.rows


def painted(image):
    """Whether a window has been drawn: more than one colour in it."""
    return len({px for row in image.rows[::7] for px in row[::7]}) > 1


def client_origin(window, client_size):
    """Top-left of the client area inside the X window: below the menu bar."""
    _, _, w, h = geometry(window)
    return 0, h - client_size[1]


def click(window, client_size, twips_rect):
    """Clicks the middle of a control of the client area."""
    x0, y0 = client_origin(window, client_size)
    x, y, w, h = (v // TWIPS for v in twips_rect)
    xdotool("mousemove", "--window", window, x0 + x + w // 2, y0 + y + h // 2)
    xdotool("click", 1)


def menu_entries(window):
    """The runs of text on a window's menu bar, left to right, as (first, last) columns."""
    image = xshot.grab(window)
    bar = geometry(window)[3] - START_CLIENT[1]
    columns = [any(dark(image.pixel(x, y)) for y in range(2, bar - 2)) for x in range(image.width)]
    runs, start, gap = [], None, 0
    for x, on in enumerate(columns + [False] * 8):
        if on:
            if start is None:
                start = x
            gap = 0
        elif start is not None:
            gap += 1
            if gap >= 8:
                runs.append((start, x - gap))
                start = None
    return runs, bar


def click_menu_entry(window, index, timeout=20.0):
    """Clicks an entry of a window's menu bar, found as the index-th run of text on it, once
    the bar has been drawn (a window shown again may not have painted it yet)."""
    end = time.monotonic() + timeout
    runs, bar = menu_entries(window)
    while len(runs) <= index and time.monotonic() < end:
        time.sleep(0.1)
        runs, bar = menu_entries(window)
    if len(runs) <= index:
        raise RuntimeError("the menu bar shows %d entries, not %d" % (len(runs), index + 1))
    a, b = runs[index]
    xdotool("mousemove", "--window", window, (a + b) // 2, bar // 2)
    xdotool("click", 1)


def keys(*names):
    """Presses the keys in turn; the program takes them in that order, so that what the next
    one acts on is there (a menu a key opens, the control Tab goes to)."""
    xdotool("key", *names)


def type_text(text):
    xdotool("type", text)


def shot(window, name, out, image=None):
    """Saves the window's picture, once it has been drawn and stands still (or the one given)."""
    image = image or stable(window, painted)
    image.save_png(str(out / ("%s.png" % name)))
    return image


def focus(window):
    """Gives a window the keyboard, as a click on its caption would, and waits until it has it."""
    xdotool("windowfocus", "--sync", window)


# --- reading the numbers on the screen ---------------------------------------------------

def dark(px):
    r, g, b = px
    return r * 299 + g * 587 + b * 114 < 100 * 1000


def glyphs(image, inset=3):
    """Glyphs of dark text in a picture of one control, left to right, each a tuple of
    row strings of its bounding box."""
    img = image.crop(inset, inset, image.width - 2 * inset, image.height - 2 * inset)
    columns = [any(dark(img.pixel(x, y)) for y in range(img.height)) for x in range(img.width)]
    runs, start = [], None
    for x, on in enumerate(columns + [False]):
        if on and start is None:
            start = x
        elif not on and start is not None:
            runs.append((start, x))
            start = None
    found = []
    for a, b in runs:
        rows = [y for y in range(img.height) if any(dark(img.pixel(x, y)) for x in range(a, b))]
        top, bottom = rows[0], rows[-1] + 1
        found.append(tuple("".join("#" if dark(img.pixel(x, y)) else "." for x in range(a, b))
                           for y in range(top, bottom)))
    return found


def distance(glyph, template):
    """Share of differing pixels of the two glyphs laid on one box, at the best of the
    shifts by a pixel (text lands on fractional positions)."""
    h = max(len(glyph), len(template)) + 2
    w = max(len(glyph[0]), len(template[0])) + 2

    def at(g, x, y):
        return 0 <= y < len(g) and 0 <= x < len(g[0]) and g[y][x] == "#"

    best = None
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            differ = sum(at(glyph, x, y) != at(template, x + dx, y + dy)
                         for y in range(-1, h) for x in range(-1, w))
            best = differ if best is None else min(best, differ)
    ink = sum(row.count("#") for row in template)
    return best / ink


def trimmed(glyph):
    """The glyph without the blank rows and columns around its ink; None when it has none."""
    rows = [y for y, row in enumerate(glyph) if "#" in row]
    cols = [x for x in range(len(glyph[0])) if any(row[x] == "#" for row in glyph)]
    if not rows or not cols:
        return None
    return tuple(row[cols[0]:cols[-1] + 1] for row in glyph[rows[0]:rows[-1] + 1])


def read_glyph(glyph, templates, limit=0.3):
    """The digits of one run of ink and their summed distance, or None: one digit, or, where
    text drawn with the font's own advances lets digits touch, a digit cut off at a thin
    column (where they touch) followed by the digits of the rest."""
    best = min(templates, key=lambda d: distance(glyph, templates[d]))
    if distance(glyph, templates[best]) <= limit:
        return best, distance(glyph, templates[best])
    narrowest = min(len(t[0]) for t in templates.values())
    widest = max(len(t[0]) for t in templates.values())
    width = len(glyph[0])
    if width <= widest:
        return None
    ink = [sum(row[x] == "#" for row in glyph) for x in range(width)]
    found = None
    for x in range(max(1, narrowest - 2), min(widest + 2, width - narrowest + 2)):
        if ink[x] > min(ink[max(1, narrowest - 2):width - 1]) + 2:
            continue
        left = trimmed(tuple(row[:x] for row in glyph))
        right = trimmed(tuple(row[x:] for row in glyph))
        if left is None or right is None:
            continue
        digit = min(templates, key=lambda d: distance(left, templates[d]))
        if distance(left, templates[digit]) > limit:
            continue
        rest = read_glyph(right, templates, limit)
        if rest and (found is None or distance(left, templates[digit]) + rest[1] < found[1]):
            found = (digit + rest[0], distance(left, templates[digit]) + rest[1])
    return found


def without_caret(glyph):
    """The glyph without a caret that touches its first or last digit: a line one pixel wide at
    its edge, inked from its top row to its bottom, standing alone in rows above or below the
    digits (it is taller than they are). Which digits touch it depends on the problem drawn."""
    width = len(glyph[0])
    for x in (width - 1, 0):
        whole = all(row[x] == "#" for row in glyph)
        alone = sum(1 for row in glyph if row.count("#") == 1 and row[x] == "#")
        if width > 1 and whole and alone >= 2:
            return trimmed(tuple(row[:x] + "." + row[x + 1:] for row in glyph))
    return glyph


def read_number(image, templates):
    """The number a control shows, its caret (a line one pixel wide) left out."""
    digits = []
    for g in (without_caret(g) for g in glyphs(image) if len(g[0]) > 1):
        if g is None:
            continue
        read = read_glyph(g, templates)
        if read is None:
            raise RuntimeError("unreadable glyph:\n" + "\n".join(g))
        digits.append(read[0])
    return int("".join(digits))


def hearts(image):
    """Filled reward slots of the addition screen: slots holding the red heart."""
    top = image.height - ADD_CLIENT[1]
    filled = 0
    for k in range(10):
        # The row: left 120 twips, a slot every 720, top 4920, 735 square.
        x0, y0 = (120 + k * 720) // TWIPS, top + 4920 // TWIPS
        red = sum(1 for y in range(y0 + 4, y0 + 45) for x in range(x0 + 4, x0 + 45)
                  if image.pixel(x, y)[0] > 180 and image.pixel(x, y)[1] < 60)
        filled += red > 100
    return filled


def crop_control(image, client_size, twips_rect):
    x, y, w, h = (v // TWIPS for v in twips_rect)
    top = image.height - client_size[1]
    return image.crop(x, top + y, w, h)


def inked(image):
    """Whether a control shows text: dark, or the red of the grade."""
    return any(dark(px) or px[0] > 200 and px[1] < 80 for row in image.rows for px in row)


def answer_box_shown(image):
    """The answer box is white inside; hidden, the window's background shows there."""
    box = crop_control(image, ADD_CLIENT, ADD_TEXT1)
    white = sum(1 for row in box.rows for px in row if min(px) > 240)
    return white > box.width * box.height // 2


def answer_box(image):
    return crop_control(image, ADD_CLIENT, ADD_TEXT1)


def verdict(image):
    return crop_control(image, ADD_CLIENT, ADD_LABEL3)


def typed_digits(image):
    """The digits in the answer box: its glyphs but the caret, a line one pixel wide."""
    return [g for g in glyphs(answer_box(image)) if len(g[0]) > 1]


def fresh_folder(path):
    path = pathlib.Path(path)
    shutil.rmtree(path, ignore_errors=True)
    path.mkdir(parents=True)
    return path


# --- the play-through --------------------------------------------------------------------

def reg(*args):
    subprocess.run([WINE, "reg", *args, "/f"], capture_output=True, cwd="/")


def in_language(locale):
    """The environment of a program under Wine whose Windows speaks `locale` ("pl_PL"): Wine
    takes the interface language from the locale, built here so that none need be installed."""
    folder = pathlib.Path(os.environ.get("TMPDIR", "/tmp")) / ("rachuski-locales-%d" % os.getuid())
    folder.mkdir(exist_ok=True)
    made = folder / (locale + ".UTF-8")
    if not made.exists():
        subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", str(made)], capture_output=True)
    return dict(os.environ, LOCPATH=str(folder), LC_ALL=locale + ".UTF-8")


def launch(exe, locale="pl_PL"):
    return subprocess.Popen([WINE, exe], cwd=str(pathlib.Path(exe).parent), env=in_language(locale))


def other_languages(exe):
    """The program starts in the language of Windows' interface: Ukrainian and English."""
    for locale, caption, first_topic in (("uk_UA", "rachuśki на натуральних числах", "таблиця множення"),
                                         ("en_GB", "rachuśki with natural numbers", "times tables")):
        program = launch(exe, locale)
        window = find(caption, timeout=60)
        if check(window is not None, "in %s the main menu opens as \"%s\"" % (locale, caption)):
            # The first tile opens its drill screen, captioned in the same language.
            click(window, START_CLIENT, TILES[0][1])
            check(find(first_topic) is not None, "in %s the tile opens \"%s\"" % (locale, first_topic))
        subprocess.run([WINESERVER, "-k"], capture_output=True)
        try:
            program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            program.kill()


def main(exe, marker, out):
    exe, marker = os.path.abspath(exe), os.path.abspath(marker)
    out = fresh_folder(out)
    program = launch(exe)

    # The main menu, centred on the screen.
    start = find(START_CAPTION, timeout=60)
    if not check(start is not None, "the main menu opens with its caption"):
        program.kill()
        return
    image = stable(start, painted)
    x, y, w, h = geometry(start)
    screen_w, screen_h = (int(v) for v in xdotool("getdisplaygeometry").split())
    print("main menu at %d,%d, %d x %d, screen %d x %d" % (x, y, w, h, screen_w, screen_h))
    check(w == START_CLIENT[0], "the main menu's client area is %d pixels wide" % START_CLIENT[0])
    # Centred as a frame: the caption bar above the client area shifts it a little down.
    check(abs(x + w / 2 - screen_w / 2) <= 8 and 0 <= (y + h / 2) - screen_h / 2 <= 40,
          "the main menu is centred on the screen")
    shot(start, "start", out, image)

    # Each tile opens its own drill screen; "powrót do menu" (first item of the first menu:
    # F10 opens the menu, Down takes the item) closes it.
    for name, rect, caption in TILES:
        click(start, START_CLIENT, rect)
        screen = find(caption)
        if check(screen is not None, "the tile opens the drill screen \"%s\"" % caption):
            shot(screen, name + "-1-fresh", out)
            focus(screen)
            keys("F10", "Down", "Return")
            check(gone(caption), "\"powrót do menu\" closes \"%s\"" % caption)

    # The addition screen, played with the keyboard alone.
    click(start, START_CLIENT, TILES[1][1])
    add = find("dodawanie")
    if check(add is not None, "the addition screen opens again"):
        focus(add)
        # The answer box's own digits, in the designed font, are the patterns the numbers
        # are read with: typed into it while no problem is open, then removed again.
        templates = {}
        for group in ("012", "345", "678", "9"):
            keys("Tab")                       # Command1 -> Text1
            type_text(group)
            keys("shift+Tab")                 # back to Command1: no caret in the picture
            image = stable(add, lambda im: len(typed_digits(im)) == len(group), answer_box)
            found = typed_digits(image)
            check(len(found) == len(group), "the answer box shows %s" % group)
            templates.update(zip(group, found))
        keys("Tab", "ctrl+a", "BackSpace", "shift+Tab")
        stable(add, lambda im: not typed_digits(im), answer_box)
        with open(out / "digits.txt", "w") as f:
            for d in sorted(templates):
                f.write("%s\n%s\n\n" % (d, "\n".join(templates[d])))

        # Letters: the message box, with the program's title as its caption.
        keys("Return")                        # zadaj przykład: a problem, focus in Text1
        type_text("ab")
        keys("Return")
        box = find("rachuśki", timeout=10)
        if check(box is not None, "letters bring the message box \"rachuśki\""):
            shot(box, "msgbox-answer", out)
            focus(box)
            keys("Return")
            check(gone("rachuśki"), "Enter closes the message box")
        focus(add)
        keys("ctrl+a", "BackSpace")

        answered = 0
        correct = 0
        while correct < 10 and answered < 20:
            if answered > 0:
                keys("Return")                # zadaj przykład
            # The new problem is on the screen once the answer box is empty and no verdict
            # is written.
            image = stable(add, lambda im: not typed_digits(im) and not inked(verdict(im)))
            if answered == 0:
                shot(add, "dodawanie-2-problem", out, image)
            try:
                a = read_number(crop_control(image, ADD_CLIENT, ADD_LABEL1), templates)
                b = read_number(crop_control(image, ADD_CLIENT, ADD_LABEL2), templates)
            except RuntimeError as e:
                check(False, "the numbers of problem %d can be read (%s)" % (answered + 1, e))
                break
            type_text(str(a + b))
            typed = read_number(answer_box(stable(
                add, lambda im: len(typed_digits(im)) == len(str(a + b)), answer_box)), templates)
            keys("Return")                    # sprawdź
            answered += 1
            # The verdict written (the grade after the tenth, with the answer box hidden).
            after = stable(add, lambda im: inked(verdict(im)),
                           lambda im: (verdict(im), answer_box(im)))
            now = hearts(after) if answer_box_shown(after) else 10
            print("problem %d: %d + %d, typed %d, %s" % (
                answered, a, b, typed, "right" if now > correct else "counted wrong"))
            if now == correct:
                image.save_png(str(out / ("misread-%d.png" % answered)))
            correct = now
        check(correct == 10 and answered == 10,
              "ten problems answered right with the keyboard alone (%d of %d)" % (correct, answered))
        finale = shot(add, "dodawanie-5-finale", out)
        check(inked(verdict(finale)), "the grade is written after the tenth correct answer")
        focus(add)
        keys("F10", "Down", "Return")
        check(gone("dodawanie"), "\"powrót do menu\" closes the finished game")

    # Help: "pomoc", the third entry of the main menu's bar, a command of its own.
    click_menu_entry(start, 2)
    helpscreen = find("opis programu")
    if check(helpscreen is not None, "the menu \"pomoc\" opens the help screen"):
        shot(helpscreen, "pomoc", out)
        focus(helpscreen)
        keys("Return")                        # zamknij
        check(gone("opis programu"), "\"zamknij\" closes the help screen")
    # About: the first item of the first menu.
    focus(start)
    keys("F10", "Down", "Return")
    about = find("informacje rachuśki")
    if check(about is not None, "\"informacje\" opens the About box"):
        shot(about, "frmAbout", out)

        # System Info: the registry names the marker program, which leaves a file when run.
        started = pathlib.Path(marker + ".started")
        started.unlink(missing_ok=True)
        winpath = "Z:" + marker.replace("/", "\\")
        reg("add", r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO", "/v", "PATH", "/t", "REG_SZ",
            "/d", winpath)
        click(about, ABOUT_CLIENT, ABOUT_SYSINFO)
        end = time.monotonic() + 20
        while not started.exists() and time.monotonic() < end:
            time.sleep(0.2)
        check(started.exists(), "\"System Info...\" starts the program the registry names")
        # Now it names nothing that exists: the message.
        reg("add", r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO", "/v", "PATH", "/t", "REG_SZ",
            "/d", r"C:\nowhere\msinfo32.exe")
        reg("delete", r"HKLM\SOFTWARE\Microsoft\Shared Tools Location", "/v", "MSINFO")
        # The tool's console came and went, and Wine may have raised the main menu, which lies
        # over the button, meanwhile: the About box on top again first, as the child sees it.
        xdotool("windowraise", about)
        focus(about)
        click(about, ABOUT_CLIENT, ABOUT_SYSINFO)
        box = find("rachuśki", timeout=DEADLINE)
        if check(box is not None, "\"System Info...\" with no program shows the message"):
            shot(box, "msgbox-sysinfo", out)
            focus(box)
            keys("Return")
            check(gone("rachuśki"), "OK closes the message")
        focus(about)
        keys("Escape")
        check(gone("informacje rachuśki"), "Esc closes the About box")

    # zakończ: second item of the first menu.
    focus(start)
    keys("F10", "Down", "Down", "Return")
    try:
        code = program.wait(timeout=20)
        check(code == 0, "\"zakończ\" ends the program (status %d)" % code)
    except subprocess.TimeoutExpired:
        check(False, "\"zakończ\" ends the program")
        program.kill()

    other_languages(exe)


def scaled(exe, out, dpi):
    """At another display scaling (Windows' LogPixels, 96 = 100 %): the main menu's client
    area is larger by the same factor, and its pictures are drawn from their 2x renderings."""
    exe = os.path.abspath(exe)
    out = fresh_folder(out)
    reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi))
    program = launch(exe)
    start = find(START_CAPTION, timeout=60)
    if check(start is not None, "the main menu opens at %d dpi" % dpi):
        image = stable(start, painted)
        _, _, w, h = geometry(start)
        want = START_CLIENT[0] * dpi // 96
        check(abs(w - want) <= 1, "the main menu is %d pixels wide at %d dpi (%d)" % (want, dpi, w))
        shot(start, "start-%ddpi" % dpi, out, image)
        focus(start)
        keys("F10", "Down", "Down", "Return")
    try:
        program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        check(False, "\"zakończ\" ends the program at %d dpi" % dpi)
        program.kill()
    reg("delete", r"HKCU\Control Panel\Desktop", "/v", "LogPixels")


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--dpi":
        run = lambda: scaled(sys.argv[3], sys.argv[4], int(sys.argv[2]))
    elif len(sys.argv) == 4:
        run = lambda: main(*sys.argv[1:])
    else:
        sys.exit(__doc__)
    try:
        run()
    finally:
        # The prefix's programs and its server end with the run (a scaling set for it too).
        subprocess.run([WINESERVER, "-k"], capture_output=True)
    print("play-through: %s" % ("all checks passed" if not failures else
                                "%d FAILED: %s" % (len(failures), "; ".join(failures))))
    sys.exit(1 if failures else 0)
