#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer under Wine, as a school administrator uses it: a silent
# install (/S) puts the program, its read-me and licences into Program Files, a Start-menu
# shortcut "rachuśki" and an entry in the list of installed programs; the program starts
# from the shortcut and shows its main menu; a silent uninstall leaves no file and no
# registry key of ours. Needs an X display (DISPLAY) for the start.
#   check_installer.sh SETUP.EXE VERSION     (WINEPREFIX: a fresh prefix)
set -euo pipefail
setup=$(realpath "$1")
version=$2
: "${WINEPREFIX:?a fresh Wine prefix}" "${DISPLAY:?an X display}"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
work=$(mktemp -d /tmp/rachuski-installer.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

status=0
fail() {
    echo "FAIL: $*"
    status=1
}
# The prefix's files, without the user's temporary folder: the uninstaller runs from a copy
# there, which Windows removes at the next start.
files() { (cd "$WINEPREFIX/drive_c" && find . -path ./users/*/Temp -prune -o -print | LC_ALL=C sort); }
# The registry as text (regedit writes UTF-16).
registry() {
    "$wine" regedit /E "$work/reg.reg" "$1" && iconv -f UTF-16 -t UTF-8 "$work/reg.reg" | tr -d '\r'
}
uninstkey='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\rachuski'

"$wineserver" -w
files >files-before.txt
registry 'HKEY_LOCAL_MACHINE\Software' >hklm-before.txt
registry 'HKEY_CURRENT_USER\Software' >hkcu-before.txt

echo "--- silent install"
"$wine" "$setup" /S || fail "the installer ended with status $?"
"$wineserver" -w
files >files-installed.txt
added=$(LC_ALL=C comm -13 files-before.txt files-installed.txt)
echo "$added"
expected="./Program Files/rachuski
./Program Files/rachuski/CZYTAJ.txt
./Program Files/rachuski/licencje
./Program Files/rachuski/licencje/Qt-LGPL-3.0-only.txt
./Program Files/rachuski/licencje/Qt-third-party.txt
./Program Files/rachuski/licencje/rachuski-GPL-3.0-or-later.txt
./Program Files/rachuski/rachuski.exe
./Program Files/rachuski/uninstall.exe
./ProgramData/Microsoft/Windows/Start Menu/Programs/rachuśki.lnk"
[ "$added" = "$expected" ] || fail "the installer made other files than expected"
cmp -s "$WINEPREFIX/drive_c/Program Files/rachuski/rachuski.exe" "$(dirname "$setup")/../rachuski.exe" ||
    fail "the installed rachuski.exe is not the one built"

echo "--- uninstall entry"
entry=$(registry "$uninstkey")
echo "$entry"
for line in '"DisplayName"="rachuśki"' "\"DisplayVersion\"=\"$version\"" '"Publisher"="rachuśki"' \
    '"DisplayIcon"="C:\\Program Files\\rachuski\\rachuski.exe,0"' \
    '"UninstallString"="\"C:\\Program Files\\rachuski\\uninstall.exe\""' \
    '"QuietUninstallString"="\"C:\\Program Files\\rachuski\\uninstall.exe\" /S"'; do
    grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line"
done
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$entry")
exe_kb=$(($(stat -c %s "$WINEPREFIX/drive_c/Program Files/rachuski/rachuski.exe") / 1024))
[ -n "$size" ] && [ $((16#$size)) -ge "$exe_kb" ] || fail "EstimatedSize ${size:-missing} is below the program's $exe_kb kB"

echo "--- start from the Start-menu shortcut"
# The shortcut names the program and its icon; "start" opens it as Explorer would.
"$wine" start /unix "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/rachuśki.lnk"
if window=$(timeout 60 xdotool search --sync --onlyvisible --name '^rachuśki na liczbach naturalnych$' | head -n 1); then
    echo "main menu window $window: $(xdotool getwindowname "$window")"
else
    fail "the installed program showed no main menu"
fi
"$wineserver" -k || true
"$wineserver" -w

echo "--- silent uninstall"
"$wine" "C:\\Program Files\\rachuski\\uninstall.exe" /S || fail "the uninstaller ended with status $?"
"$wineserver" -w
files >files-after.txt
left=$(LC_ALL=C comm -13 files-before.txt files-after.txt)
[ -z "$left" ] || fail "left behind after uninstall: $left"
registry 'HKEY_LOCAL_MACHINE\Software' >hklm-after.txt
registry 'HKEY_CURRENT_USER\Software' >hkcu-after.txt
diff hklm-before.txt hklm-after.txt >/dev/null || { diff hklm-before.txt hklm-after.txt | head -n 20; fail "HKLM\\Software changed"; }
diff hkcu-before.txt hkcu-after.txt >/dev/null || { diff hkcu-before.txt hkcu-after.txt | head -n 20; fail "HKCU\\Software changed"; }

[ $status -eq 0 ] && echo "installer: all checks passed"
exit $status
