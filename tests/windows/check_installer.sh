#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer under Wine, as a school administrator and a parent use it,
# by what they see and what is left on the disk, not by how the installer is made:
#   - a silent install (/S) puts the program, its read-me and licences into Program Files, a
#     Start-menu shortcut "rachuśki" and an entry in the list of installed programs whose
#     publisher is the one in the program's own version record; the program starts from
#     the shortcut;
#   - while the program runs, a silent install or uninstall ("uninstall.exe /S" as typed)
#     changes nothing and fails; closed while the installer waits, the install goes on;
#   - "uninstall.exe /S", the command the installed read-me and the entry give, returns only
#     when the program is gone, and then nothing is left, not even in %TEMP%; so does the
#     form with _?= of earlier read-mes, and an install right after it keeps its own
#     uninstaller;
#   - a reinstall with /D= to another folder (not ASCII) removes the first copy, a second
#     install without /D= goes where the first one is, and the uninstaller of a copy that is
#     not the registered one leaves the entry and shortcut alone; /D= takes a quoted folder
#     and refuses, changing nothing, one that is no full path; the folder the install made
#     for itself goes with the last copy;
#   - the Start-menu shortcut has a description (its tooltip);
#   - in Polish, the message about a running program names the buttons it shows, cancelling
#     it ends without a word of success, the pages speak of "programu rachuśki" where Polish
#     needs it and of rachuśki in the plural, and a /D= without a full path is refused with
#     a message;
#   - in Ukrainian (the language of Windows' interface) the same pages speak Ukrainian, the
#     running program's message names the buttons of its box, and the uninstaller asks in
#     Ukrainian too.
# Waits for conditions, never a fixed time. Needs an X display (DISPLAY); its helpers are
# Windows programs (run_command.exe runs a command line as typed, window_texts.exe reads and
# clicks dialogs).
#   check_installer.sh SETUP.EXE VERSION RUN_COMMAND.EXE WINDOW_TEXTS.EXE
#                                           (WINEPREFIX: a fresh prefix)
set -euo pipefail
setup=$(realpath "$1")
version=$2
run_command=$(realpath "$3")
window_texts=$(realpath "$4")
: "${WINEPREFIX:?a fresh Wine prefix}" "${DISPLAY:?an X display}"
# No menu entries on the Linux desktop for the shortcut (Wine's winemenubuilder would make
# them in the home folder and note them in HKLM\Software).
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
work=$(mktemp -d /tmp/rachuski-installer.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
built_exe="$(dirname "$setup")/../rachuski.exe"
drive="$WINEPREFIX/drive_c"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/rachuśki.lnk"
default_dir='C:\Program Files\rachuski'
other_dir='C:\Moje programy\rachuśki szkoła'
uninstkey='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\rachuski'

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# A command line as Windows runs it (wine would quote "/D=C:\Moje programy\…").
run() { "$wine" "$run_command" "$1"; }
setup_win="$("$wine" winepath -w "$setup" 2>/dev/null | tr -d '\r')"
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# Every file of the prefix's drive C:, %TEMP% included: nothing may be left there either.
files() { (cd "$drive" && find . -print | LC_ALL=C sort); }
# The registry as text (regedit writes UTF-16), without Wine's own keys, which change as
# Wine pleases (window metrics, its menu files).
registry() {
    rm -f "$work/reg.reg"
    "$wine" regedit /E "$work/reg.reg" "$1" && [ -f "$work/reg.reg" ] &&
        iconv -f UTF-16 -t UTF-8 "$work/reg.reg" | tr -d '\r' |
        awk '/^\[/ { wine = index($0, "\\Software\\Wine") > 0 } !wine'
}
entry_value() { registry "$uninstkey" | sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" | sed 's/\\\\/\\/g; s/\\"/"/g' || true; }
# Files with their contents, the shortcut and the registry: to show that nothing changed.
state() {
    files
    (cd "$drive" && find . -path ./users -prune -o -path ./windows -prune -o -type f -print0 |
        LC_ALL=C sort -z | xargs -0 md5sum)
    registry 'HKEY_LOCAL_MACHINE\Software'
}
# Fails with the message unless the two files are the same; shows how they differ.
same() {
    cmp -s "$1" "$2" && return 0
    diff "$1" "$2" | head -n 20 || true
    fail "$3"
}
# Waits up to 15 s until the files are those of the given list (what an uninstaller leaves
# to a helper that runs after it is allowed a moment); prints what differs.
settles_to() {
    local i
    for i in $(seq 1 30); do
        files >"$work/now.txt"
        cmp -s "$1" "$work/now.txt" && return 0
        sleep 0.5
    done
    LC_ALL=C diff "$1" "$work/now.txt" | head -n 20 || true
    return 1
}
# The CompanyName of an exe's version record.
company() {
    python3 - "$1" <<'EOF'
import re, sys
data = open(sys.argv[1], "rb").read()
key = "CompanyName\0".encode("utf-16-le")
at = data.find(key)
if at < 0:
    sys.exit("no CompanyName")
at += len(key)
at += (4 - at % 4) % 4      # the value starts on a 32-bit boundary
end = at
while data[end:end + 2] != b"\0\0":
    end += 2
print(data[at:end].decode("utf-16-le"))
EOF
}
# The program's window by its program (Wine names each window's class after its exe), not by
# its title, which follows the language the program speaks.
program_window() {
    timeout "${1:-60}" xdotool search --sync --onlyvisible --classname '^rachuski\.exe$' | head -n 1
}
start_program() {
    # The shortcut names the program and its icon; "start" opens it as Explorer would.
    "$wine" start /unix "$menu"
    program_window >/dev/null || { fail "the installed program showed no main menu"; return 1; }
}
stop_program() {
    "$wine" taskkill /f /im rachuski.exe >/dev/null 2>&1 || true
    local i
    for i in $(seq 1 40); do
        [ -z "$(xdotool search --onlyvisible --classname '^rachuski\.exe$' 2>/dev/null)" ] && return 0
        sleep 0.25
    done
}

"$wineserver" -w
files >files-before.txt
registry 'HKEY_LOCAL_MACHINE\Software' >hklm-before.txt
registry 'HKEY_CURRENT_USER\Software' >hkcu-before.txt

echo "--- silent install"
run "\"$setup_win\" /S" || fail "the installer ended with status $?"
files >files-installed.txt
added=$(LC_ALL=C comm -13 files-before.txt files-installed.txt)
echo "$added"
expected="./Program Files/rachuski
./Program Files/rachuski/CZYTAJ.txt
./Program Files/rachuski/licencje
./Program Files/rachuski/licencje/MinGW-w64.txt
./Program Files/rachuski/licencje/Qt-LGPL-3.0-only.txt
./Program Files/rachuski/licencje/Qt-third-party.txt
./Program Files/rachuski/licencje/rachuski-GPL-3.0-or-later.txt
./Program Files/rachuski/rachuski.exe
./Program Files/rachuski/uninstall-nsis.exe
./Program Files/rachuski/uninstall.exe
./ProgramData/Microsoft/Windows/Start Menu/Programs/rachuśki.lnk"
[ "$added" = "$expected" ] || fail "the installer made other files than expected"
installed="$drive/Program Files/rachuski"
cmp -s "$installed/rachuski.exe" "$built_exe" || fail "the installed rachuski.exe is not the one built"

echo "--- uninstall entry"
entry=$(registry "$uninstkey")
echo "$entry"
for line in '"DisplayName"="rachuśki"' "\"DisplayVersion\"=\"$version\"" \
    '"DisplayIcon"="C:\\Program Files\\rachuski\\rachuski.exe,0"'; do
    grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line"
done
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$entry")
exe_kb=$(($(stat -c %s "$installed/rachuski.exe") / 1024))
[ -n "$size" ] && [ $((16#$size)) -ge "$exe_kb" ] || fail "EstimatedSize ${size:-missing} is below the program's $exe_kb kB"
# One publisher: the program's version record, the installer's and the list of programs.
publisher=$(company "$installed/rachuski.exe")
echo "publisher: $publisher"
[ "$(entry_value Publisher)" = "$publisher" ] || fail "the entry's publisher '$(entry_value Publisher)' is not the program's '$publisher'"
[ "$(company "$setup")" = "$publisher" ] || fail "the installer's publisher '$(company "$setup")' is not the program's '$publisher'"
quiet=$(entry_value QuietUninstallString)
# As administrators type it: no _?=.
plain="\"$default_dir\\uninstall.exe\" /S"
[ "$quiet" = "$plain" ] || fail "the entry's QuietUninstallString is '$quiet', not '$plain'"

echo "--- the Start-menu shortcut's description"
# The shortcut's strings are UTF-16; the installer's language is the system's.
shortcut_has() { python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$menu" "$1"; }
shortcut_has 'Practise mental arithmetic' || shortcut_has 'Ćwiczenia rachunków w pamięci' ||
    fail "the Start-menu shortcut has no description"

echo "--- start from the Start-menu shortcut"
start_program && echo "main menu shown"

echo "--- silent install and uninstall while the program runs"
state >state-running.txt
start=$(date +%s)
if timeout 300 "$wine" "$run_command" "\"$setup_win\" /S"; then
    fail "the installer reported success over the running program"
fi
echo "setup /S gave up after $(($(date +%s) - start)) s"
start=$(date +%s)
if timeout 300 "$wine" "$run_command" "$plain"; then
    fail "$plain reported success while the program runs"
fi
echo "$plain gave up after $(($(date +%s) - start)) s"
program_window 5 >/dev/null || fail "the program no longer runs"
state >state-after.txt
same state-running.txt state-after.txt "something changed while the program ran"

echo "--- silent install, the program closed while the installer waits"
rm -f "$installed/licencje/Qt-third-party.txt"
# Wine's file trace shows when the installer has found the program running (its check could
# not open the exe for writing): from then on it waits.
WINEDEBUG=+file run "\"$setup_win\" /S" 2>"$work/setup-trace.txt" &
setup_pid=$!
in_use='Unable to create file L"C:\\Program Files\\rachuski\\rachuski.exe" (status c0000043)'
for _ in $(seq 1 240); do
    grep -qF "$in_use" "$work/setup-trace.txt" && break
    kill -0 "$setup_pid" 2>/dev/null || break
    sleep 0.25
done
grep -qF "$in_use" "$work/setup-trace.txt" || fail "the installer did not find the program running"
stop_program
wait "$setup_pid" || fail "the installer ended with status $? once the program was closed"
[ -f "$installed/licencje/Qt-third-party.txt" ] || fail "the install after waiting did not put the files back"

echo "--- uninstall as the installed read-me says"
# The read-me's command line, with the folder of this install.
documented=$(tr -d '\r' <"$installed/CZYTAJ.txt" | grep -o '"C:\\Program Files\\rachuski\\uninstall.exe".*' | head -n 1 || true)
echo "read-me: $documented"
[ -n "$documented" ] || fail "the installed read-me gives no uninstall command"
run "$documented" || fail "the uninstaller ended with status $?"
# What the uninstaller does itself is done when it returns.
for gone in "$installed/rachuski.exe" "$installed/CZYTAJ.txt" "$installed/licencje" "$menu"; do
    [ ! -e "$gone" ] || fail "still there when the uninstaller returned: $gone"
done
[ -z "$(registry "$uninstkey" 2>/dev/null | grep '^"')" ] || fail "the uninstall entry is still there when the uninstaller returned"
settles_to files-before.txt || fail "left behind after uninstall"
registry 'HKEY_LOCAL_MACHINE\Software' >hklm-after.txt
registry 'HKEY_CURRENT_USER\Software' >hkcu-after.txt
same hklm-before.txt hklm-after.txt "HKLM\\Software changed"
same hkcu-before.txt hkcu-after.txt "HKCU\\Software changed"

echo "--- the form of earlier read-mes, then an install right after it keeps its own uninstaller"
run "\"$setup_win\" /S" || fail "the installer ended with status $?"
run "$plain _?=$default_dir" || fail "the uninstaller with _?= ended with status $?"
[ ! -e "$installed/rachuski.exe" ] || fail "rachuski.exe is still there when the uninstaller with _?= returned"
run "\"$setup_win\" /S" || fail "the installer ended with status $?"
# What the uninstaller leaves to do once it has ended (its hidden cmd.exe) may not touch the
# new install: done once nothing runs in the prefix any more.
"$wineserver" -w
[ -f "$installed/uninstall.exe" ] || fail "the install right after an uninstall lost its uninstall.exe"

echo "--- reinstall into another folder"
run "\"$setup_win\" /S" || fail "the installer ended with status $?"
run "\"$setup_win\" /S /D=$other_dir" || fail "the installer with /D= ended with status $?"
other=$(unix_path "$other_dir")
[ ! -e "$installed" ] || fail "the first copy is still in $default_dir"
[ -f "$other/rachuski.exe" ] || fail "nothing was installed into $other_dir"
[ "$(entry_value InstallLocation)" = "$other_dir" ] || fail "the entry points to '$(entry_value InstallLocation)'"
python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
    "$menu" "$other_dir\\rachuski.exe" || fail "the shortcut does not point into $other_dir"
echo "--- a second install without /D="
run "\"$setup_win\" /S" || fail "the installer ended with status $?"
[ ! -e "$installed" ] || fail "a second copy went into $default_dir"
[ "$(entry_value InstallLocation)" = "$other_dir" ] || fail "the entry points to '$(entry_value InstallLocation)'"

echo "--- the uninstaller of a copy that is not the registered one"
copy_dir='C:\Kopia rachuśek'
copy=$(unix_path "$copy_dir")
files >files-registered.txt
cp -r "$other" "$copy"
run "\"$copy_dir\\uninstall.exe\" /S" || fail "the copy's uninstaller ended with status $?"
[ ! -e "$copy/rachuski.exe" ] || fail "the copy's rachuski.exe is still there when its uninstaller returned"
settles_to files-registered.txt || fail "left behind by the copy's uninstaller"
[ -e "$menu" ] || fail "the copy's uninstaller removed the shortcut of the registered install"
[ "$(entry_value InstallLocation)" = "$other_dir" ] || fail "the copy's uninstaller removed the registered install's entry"

echo "--- /D= as administrators type it"
state >state-registered.txt
for bad in '/D=rachuski' '/D=C:\' '/D="C:\Moje programy' '/D="C:\Moje programy" /X' '/D=C:\Moje|programy'; do
    if run "\"$setup_win\" /S $bad"; then
        fail "setup /S $bad reported success"
    else
        echo "setup /S $bad: status $?"
    fi
done
state >state-after.txt
same state-registered.txt state-after.txt "a refused /D= changed something"
quoted_dir='C:\Program Files\Rachuski szkoła'
quoted=$(unix_path "$quoted_dir")
for form in "/D=\"$quoted_dir\"" "\"/D=$quoted_dir\""; do
    run "\"$setup_win\" /S $form" || fail "setup /S $form ended with status $?"
    [ -f "$quoted/rachuski.exe" ] || fail "setup /S $form did not install into $quoted_dir"
    [ "$(entry_value InstallLocation)" = "$quoted_dir" ] || fail "after /S $form the entry points to '$(entry_value InstallLocation)'"
done
[ ! -e "$other" ] || fail "the copy in $other_dir is still there after an install into $quoted_dir"

echo "--- uninstall from the list of programs"
quiet=$(entry_value QuietUninstallString)
echo "QuietUninstallString: $quiet"
run "$quiet" || fail "the uninstaller ended with status $?"
[ ! -e "$quoted/rachuski.exe" ] || fail "rachuski.exe is still there when the uninstaller returned"
settles_to files-before.txt || fail "left behind after uninstall (the folder it made for the install included)"
registry 'HKEY_LOCAL_MACHINE\Software' >hklm-after.txt
same hklm-before.txt hklm-after.txt "HKLM\\Software changed"

echo "--- in Polish: the program running, then the finish page"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
# Wine takes its language from the locale; one of our own, so that none need be installed
# (the locales package has its source).
use_locale() {
    mkdir -p "$work/locale"
    localedef -i "$1" -f UTF-8 "$work/locale/$1.UTF-8" >/dev/null 2>&1 || true
    [ -d "$work/locale/$1.UTF-8" ] || fail "could not make the locale $1"
    # (bash itself does not see the new locale and would say so)
    { export LOCPATH="$work/locale" LC_ALL="$1.UTF-8"; } 2>/dev/null
}
use_locale pl_PL
run "\"$setup_win\" /S" || fail "the installer ended with status $?"
start_program
state >state-running.txt
texts() { "$wine" "$window_texts" 2>/dev/null | tr -d '\r'; }
# Waits up to 60 s until the windows show every text given; prints them. A page is known by
# its own text as well as its button: NSIS renames the buttons for the next page while the
# last page's texts still stand.
shows() {
    local i out text all
    for i in $(seq 1 120); do
        out=$(texts)
        all=1
        for text in "$@"; do
            grep -qF "$text" <<<"$out" || { all=0; break; }
        done
        [ $all -eq 1 ] && { printf '%s\n' "$out"; return 0; }
        sleep 0.5
    done
    printf '%s\n' "$out"
    return 1
}
# Clicks the button once it is there and enabled (NSIS enables a page's buttons a moment
# after the page's texts say it is done), waiting up to 10 s.
click() {
    local i
    for i in $(seq 1 20); do
        "$wine" "$window_texts" --click "$1" && return 0
        sleep 0.5
    done
    fail "no button „$1” to click"
}
# The message (with the words $1) names each button of the box it is in, between the quotes
# $2 and $3; $4 the windows' texts, $5 the message.
names_buttons() {
    local buttons button
    buttons=$(awk -v word="$1" '/^window: / { if (hit) exit; n = 0; next }
                   /^  Button: / { b[++n] = substr($0, 11) }
                   index($0, word) { hit = 1 }
                   END { for (i = 1; i <= n; i++) print b[i] }' <<<"$4" | tr -d '&')
    [ -n "$buttons" ] || fail "no buttons found beside the message"
    while IFS= read -r button; do
        echo "button: $button"
        grep -qF "$2$button$3" <<<"$5" || fail "the message does not name the button $2$button$3"
    done <<<"$buttons"
}
# Waits up to 60 s for the installer started in the background (process $1) to end, which
# it must with a status other than 0.
ends_failing() {
    if timeout 60 tail --pid="$1" -f /dev/null; then
        if wait "$1"; then fail "$2 ended with status 0"; fi
    else
        fail "$2 did not end"
    fi
}
# The installer over the running program, in the language of the moment, then again once the
# program has been closed, up to its finish page. Each argument is one text of the language:
#   install=     the directory page's button      directory=  a text of that page
#   running=     a word of the message that the program runs, whose button names stand
#                between open= and close=         installing= the text of the page behind it
#   cancel=      the button that stops            stopped=    the cancelled page's text
#   success=     what would speak of success there (a grep pattern)
refused_then_installed() {
    local -A t
    local kv box message page
    for kv in "$@"; do t[${kv%%=*}]=${kv#*=}; done
    "$wine" "$setup" &
    setup_pid=$!
    if page=$(shows "${t[install]}" "${t[directory]}"); then
        grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
        ! grep -qF '$' <<<"$page" || fail "the directory page shows a \$-name of NSIS"
        click "${t[install]}"
    else
        fail "the installer showed no directory page with „${t[install]}” saying „${t[directory]}”"
    fi
    if box=$(shows "${t[running]}" "${t[installing]}"); then
        message=$(grep -F "${t[running]}" <<<"$box" | head -n 1)
        echo "message: $message"
        # The buttons of the box the message is in, each named in it.
        names_buttons "${t[running]}" "${t[open]}" "${t[close]}" "$box" "$message"
        click "${t[cancel]}"
    else
        fail "the installer did not say that the program runs („${t[running]}”) over its installing page („${t[installing]}”)"
    fi
    if page=$(shows "${t[stopped]}"); then
        grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
        ! grep -q "${t[success]}" <<<"$page" || fail "the cancelled install speaks of success"
        # After a stop the installer closes by its cancel button.
        click "${t[cancel]}"
    else
        fail "the cancelled install did not say „${t[stopped]}”"
    fi
    ends_failing "$setup_pid" "the cancelled install"
    state >state-after.txt
    same state-running.txt state-after.txt "the cancelled install changed something"
    stop_program
    "$wine" "$setup" &
    setup_pid=$!
    shows "${t[install]}" >/dev/null && click "${t[install]}"
}
refused_then_installed install='Zainstaluj' directory='rachuśki' running='uruchomione' \
    open='„' close='”' installing='trwa instalacja programu rachuśki' cancel='Anuluj' \
    stopped='przerwana' success='Instalacja zakończona pomyślnie\|zostały zainstalowane'
if page=$(shows 'Button: &Zakończ' 'Kończenie pracy kreatora instalacji'); then
    grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
    grep -qF 'Rachuśki zostały zainstalowane' <<<"$page" || fail "the finish page does not say „Rachuśki zostały zainstalowane”"
    grep -qF 'Kończenie pracy kreatora instalacji programu rachuśki' <<<"$page" ||
        fail "the finish page's title is not „Kończenie pracy kreatora instalacji programu rachuśki”"
    grep -qF 'Button: &Pokaż plik CZYTAJ.txt' <<<"$page" || fail "the finish page's read-me box does not name CZYTAJ.txt"
    # Neither the program nor the read-me opened: the boxes cleared, then "Zakończ".
    click 'Uruchom rachuśki'
    click 'Pokaż plik CZYTAJ.txt'
    click 'Zakończ'
    if timeout 60 tail --pid="$setup_pid" -f /dev/null; then
        wait "$setup_pid" || fail "the install ended with status $?"
    else
        fail "the installer did not end on „Zakończ”"
    fi
else
    grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
    fail "the installer showed no finish page"
fi
shortcut_has 'Ćwiczenia rachunków w pamięci' || fail "the Polish install's shortcut has no Polish description"

echo "--- in Polish: a /D= that is no full path"
state >state-before.txt
"$wine" "$run_command" "\"$setup_win\" /D=rachuski" &
setup_pid=$!
if box=$(shows 'Po /D='); then
    grep -F 'Po /D=' <<<"$box"
    click 'OK'
else
    fail "the installer did not say why it refuses /D=rachuski"
fi
ends_failing "$setup_pid" "the installer refusing /D=rachuski"
state >state-after.txt
same state-before.txt state-after.txt "the refused /D= changed something"

echo "--- in Ukrainian: the program running, the finish page, the uninstaller"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
use_locale uk_UA
start_program
state >state-running.txt
refused_then_installed install='Встановити' \
    directory='Програму rachuśki буде встановлено в цю теку' running='запущена' \
    open='«' close='»' installing='триває встановлення програми rachuśki' cancel='Скасувати' \
    stopped='Встановлення перервано' success='Встановлення успішно завершено\|rachuśki встановлено'
if page=$(shows 'Button: &Кінець' 'Завершення встановлення'); then
    grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
    grep -qF 'Програму rachuśki встановлено на цей комп’ютер' <<<"$page" ||
        fail "the finish page does not say „Програму rachuśki встановлено на цей комп’ютер”"
    grep -qF 'Натисніть «Кінець»' <<<"$page" || fail "the finish page does not name its button „Кінець”"
    grep -qF 'Завершення встановлення програми rachuśki' <<<"$page" ||
        fail "the finish page's title is not „Завершення встановлення програми rachuśki”"
    grep -qF 'Button: &Показати файл CZYTAJ.txt (опис польською)' <<<"$page" ||
        fail "the finish page's read-me box does not say that CZYTAJ.txt is Polish"
    click 'Запустити rachuśki'
    click 'Показати файл CZYTAJ.txt (опис польською)'
    click 'Кінець'
    if timeout 60 tail --pid="$setup_pid" -f /dev/null; then
        wait "$setup_pid" || fail "the install ended with status $?"
    else
        fail "the installer did not end on „Кінець”"
    fi
else
    grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
    fail "the installer showed no Ukrainian finish page"
fi
shortcut_has 'Вправи з усної лічби' || fail "the Ukrainian install's shortcut has no Ukrainian description"
run "\"$default_dir\\uninstall.exe\"" &
setup_pid=$!
if page=$(shows 'Програму rachuśki буде видалено з цієї теки'); then
    grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
    click 'Видалити'
    # Done when its header says so (its close button stands on the page, disabled, from the
    # start), and the page then offers to close.
    if page=$(shows 'Видалення завершено'); then
        grep -F 'Static:' <<<"$page" | grep -v 'Static: *$' || true
        grep -qF 'Button: &Закрити' <<<"$page" || fail "the uninstaller's last page has no „Закрити”"
        click 'Закрити'
    else
        fail "the uninstaller's last page does not say „Видалення завершено”"
    fi
    if timeout 60 tail --pid="$setup_pid" -f /dev/null; then
        wait "$setup_pid" || fail "the uninstaller ended with status $?"
    else
        fail "the uninstaller did not end on „Закрити”"
    fi
    [ ! -e "$installed/rachuski.exe" ] || fail "rachuski.exe is still there after the Ukrainian uninstall"
else
    fail "the uninstaller showed no Ukrainian confirmation page"
fi
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
unset LC_ALL LOCPATH

[ $status -eq 0 ] && echo "installer: all checks passed"
exit $status
