; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of rachuski.exe for Windows, built by scripts/windows with makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DSTAGE=<folder> -DOUTFILE=<setup.exe> installer.nsi
; Installs for every user of the computer into Program Files, with a Start-menu shortcut and
; an entry in the list of installed programs; /S installs and uninstalls without questions.
; The uninstaller removes exactly what the installer made.
;
; What a school's administrator relies on:
; - A second install goes where the first one is, unless /D= names another folder; then the
;   first copy is uninstalled before anything is written.
; - Nothing is replaced or removed while rachuski.exe runs: the user is asked to close it,
;   /S waits up to WAIT_SECONDS and then ends with status 2, having changed nothing.
; - The recorded uninstall commands run the uninstaller in place (_?=), so they return only
;   when it is done. A running exe cannot be deleted, so uninstall.exe and the folders left
;   empty go a moment after it ends, by a hidden cmd.exe (un.onUninstSuccess).

Unicode true
; Debian's Wine and most computers are 64-bit; a 32-bit installer would also see only the
; 32-bit registry and Program Files.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define APPNAME "rachuśki"
!define PUBLISHER "rachuśki developers"
!define EXE "rachuski.exe"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\rachuski"
; The outermost folder the install created (such as a new "C:\Moje programy"), removed again
; by the uninstaller once empty.
!define CREATEDVALUE "RachuskiCreatedFolder"
!define WAIT_SECONDS 20

Name "${APPNAME}"
OutFile "${OUTFILE}"
; No InstallDir: an empty $INSTDIR in .onInit tells that /D= was not given.
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${APPNAME} ${VERSION}"
; A file that cannot be written stops the install; it never ends with an old file in place.
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${APPNAME} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${STAGE}\rachuski.ico"
!define MUI_UNICON "${STAGE}\rachuski.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\CZYTAJ.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(ShowReadme)"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where the system's is not among them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

; Our own words where the stock ones take the name for one thing ("rachuśki" is plural) or
; name a file that is not there. The buttons named are those Windows shows in a
; Retry/Cancel box in that language.
LangString FinishText ${LANG_ENGLISH} "rachuśki has been installed on this computer.$\r$\n$\r$\nClick Finish to close Setup."
LangString FinishText ${LANG_POLISH} "Rachuśki zostały zainstalowane na tym komputerze.$\r$\n$\r$\nKliknij „Zakończ”, aby zamknąć instalator."
LangString ShowReadme ${LANG_ENGLISH} "&Show CZYTAJ.txt (read-me in Polish)"
LangString ShowReadme ${LANG_POLISH} "&Pokaż plik CZYTAJ.txt"
LangString RunningInstall ${LANG_ENGLISH} "rachuśki is running. Close it, then click Retry. Click Cancel to stop the installation; nothing will be changed."
LangString RunningInstall ${LANG_POLISH} "Rachuśki są uruchomione. Zamknij program i kliknij „Ponów próbę”. Kliknij „Anuluj”, aby przerwać instalację; nic nie zostanie zmienione."
LangString RunningUninstall ${LANG_ENGLISH} "rachuśki is running. Close it, then click Retry. Click Cancel to stop the uninstallation; nothing will be removed."
LangString RunningUninstall ${LANG_POLISH} "Rachuśki są uruchomione. Zamknij program i kliknij „Ponów próbę”. Kliknij „Anuluj”, aby przerwać odinstalowanie; nic nie zostanie usunięte."
LangString StoppedRunning ${LANG_ENGLISH} "rachuśki is still running; nothing was changed."
LangString StoppedRunning ${LANG_POLISH} "Rachuśki nadal są uruchomione; nic nie zostało zmienione."
LangString OldCopyFailed ${LANG_ENGLISH} "The copy of rachuśki in $R5 could not be uninstalled."
LangString OldCopyFailed ${LANG_POLISH} "Nie udało się odinstalować rachuśek z folderu $R5."
LangString NotRemoved ${LANG_ENGLISH} "$INSTDIR\${EXE} could not be removed."
LangString NotRemoved ${LANG_POLISH} "Nie udało się usunąć pliku $INSTDIR\${EXE}."

; The same functions for the installer and, prefixed "un.", the uninstaller.
!macro RACHUSKI_FUNCTIONS un
; $R0 = 1 when "$R1\rachuski.exe" runs: Windows (and Wine) will not open a running program's
; file for writing. Opening for appending changes nothing.
Function ${un}ProgramRuns
    StrCpy $R0 0
    IfFileExists "$R1\${EXE}" 0 done
    ClearErrors
    FileOpen $R2 "$R1\${EXE}" a
    IfErrors 0 +3
        StrCpy $R0 1
        Goto done
    FileClose $R2
  done:
FunctionEnd

; Waits until "$R1\rachuski.exe" no longer runs: asks the user to close it, or with /S waits
; up to WAIT_SECONDS. $R0 = 1 when it still runs; $R2 is the message to ask with.
Function ${un}WaitUntilClosed
    StrCpy $R3 0
  check:
    Push $R2
    Call ${un}ProgramRuns
    Pop $R2
    StrCmp $R0 0 done
    IfSilent 0 ask
    IntCmp $R3 ${WAIT_SECONDS} done 0 done
    Sleep 1000
    IntOp $R3 $R3 + 1
    Goto check
  ask:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R2" IDRETRY check
  done:
FunctionEnd

; Removes the empty folders between $R1 (an installed copy's folder, itself excluded) and
; $R6, the outermost folder its install created; $R6 must contain $R1.
Function ${un}RemoveCreatedParents
    StrCmp $R6 "" done
    StrLen $R3 $R6
    StrCpy $R4 $R1 $R3
    StrCmp $R4 $R6 0 done
    StrCpy $R4 $R1
  up:
    StrLen $R2 $R4
    IntCmp $R2 $R3 done done
    ${GetParent} $R4 $R4
    StrLen $R2 $R4
    IntCmp $R2 $R3 0 done
    RMDir $R4
    Goto up
  done:
FunctionEnd
!macroend
!insertmacro RACHUSKI_FUNCTIONS ""
!insertmacro RACHUSKI_FUNCTIONS "un."

Function .onInit
    SetShellVarContext all
    SetRegView 64
    ; Without /D= a second install goes where the first one is.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR HKLM "${UNINSTKEY}" "InstallLocation"
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$PROGRAMFILES64\rachuski"
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "rachuśki"
    ; An earlier install, from its entry in the list of programs.
    ReadRegStr $R5 HKLM "${UNINSTKEY}" "InstallLocation"
    ReadRegStr $R6 HKLM "${UNINSTKEY}" "${CREATEDVALUE}"
    ${If} $R5 == $INSTDIR
        StrCpy $R5 ""
    ${EndIf}

    ; Nothing changes while the program runs, here or in the copy that is to go.
    StrCpy $R1 $INSTDIR
    StrCpy $R2 "$(RunningInstall)"
    Call WaitUntilClosed
    ${If} $R0 == 0
    ${AndIf} $R5 != ""
        StrCpy $R1 $R5
        Call WaitUntilClosed
    ${EndIf}
    ${If} $R0 == 1
        SetErrorLevel 2
        Abort "$(StoppedRunning)"
    ${EndIf}

    ; The copy elsewhere goes first, by its own uninstaller run in place so that it is
    ; waited for; /NOSELFDELETE because its file and folder are removed here.
    ${If} $R5 != ""
    ${AndIf} ${FileExists} "$R5\uninstall.exe"
        ClearErrors
        ExecWait '"$R5\uninstall.exe" /S /NOSELFDELETE _?=$R5' $R0
        ${If} ${Errors}
        ${OrIf} $R0 != 0
            SetErrorLevel 2
            Abort "$(OldCopyFailed)"
        ${EndIf}
        Delete "$R5\uninstall.exe"
        RMDir "$R5"
        StrCpy $R1 $R5
        Call RemoveCreatedParents
    ${EndIf}

    ; The outermost folder of $INSTDIR that does not exist yet.
    StrCpy $R6 ""
    StrCpy $R4 $INSTDIR
    ${DoUntil} ${FileExists} "$R4\*.*"
        StrCpy $R6 $R4
        ${GetParent} $R4 $R4
        ${IfThen} $R4 == "" ${|} ${ExitDo} ${|}
    ${Loop}
    ; A reinstall into the same folder keeps the record of the first install.
    ${If} $R6 == ""
        ReadRegStr $R4 HKLM "${UNINSTKEY}" "InstallLocation"
        ${If} $R4 == $INSTDIR
            ReadRegStr $R6 HKLM "${UNINSTKEY}" "${CREATEDVALUE}"
        ${EndIf}
    ${EndIf}

    SetOutPath "$INSTDIR"
    File "${STAGE}\${EXE}"
    ; The read-me of an installed copy (the zip has its own).
    File "${STAGE}\installed\CZYTAJ.txt"
    SetOutPath "$INSTDIR\licencje"
    File "${STAGE}\licencje\rachuski-GPL-3.0-or-later.txt"
    File "${STAGE}\licencje\Qt-LGPL-3.0-only.txt"
    File "${STAGE}\licencje\Qt-third-party.txt"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    DeleteRegKey HKLM "${UNINSTKEY}"
    WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "${APPNAME}"
    WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
    ; In place (_?=), so that whoever runs them waits for the uninstaller.
    WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    ${If} $R6 != ""
        WriteRegStr HKLM "${UNINSTKEY}" "${CREATEDVALUE}" "$R6"
    ${EndIf}
    WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTKEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    StrCpy $R1 $INSTDIR
    StrCpy $R2 "$(RunningUninstall)"
    Call un.WaitUntilClosed
    ${If} $R0 == 1
        SetErrorLevel 2
        Abort "$(StoppedRunning)"
    ${EndIf}

    Delete "$INSTDIR\${EXE}"
    ${If} ${FileExists} "$INSTDIR\${EXE}"
        SetErrorLevel 2
        Abort "$(NotRemoved)"
    ${EndIf}
    Delete "$INSTDIR\CZYTAJ.txt"
    Delete "$INSTDIR\licencje\rachuski-GPL-3.0-or-later.txt"
    Delete "$INSTDIR\licencje\Qt-LGPL-3.0-only.txt"
    Delete "$INSTDIR\licencje\Qt-third-party.txt"
    RMDir "$INSTDIR\licencje"
    ; Fails while this very file runs (in place); then cmd.exe removes it afterwards.
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: a folder the user chose may hold files of their own.
    RMDir "$INSTDIR"

    ; The entry and the shortcut only when they are this copy's: after an install elsewhere
    ; they belong to that one.
    ReadRegStr $R5 HKLM "${UNINSTKEY}" "InstallLocation"
    StrCpy $R6 ""
    ${If} $R5 == $INSTDIR
        ReadRegStr $R6 HKLM "${UNINSTKEY}" "${CREATEDVALUE}"
        Delete "$SMPROGRAMS\${APPNAME}.lnk"
        DeleteRegKey HKLM "${UNINSTKEY}"
        StrCpy $R1 $INSTDIR
        Call un.RemoveCreatedParents
    ${EndIf}
SectionEnd

; Right before the uninstaller ends: its own file and the folders left empty go once it has
; ended, by a hidden cmd.exe that tries after 1 and again after 3 seconds (plain commands
; only: Wine's cmd.exe garbles loops). Run from a copy in %TEMP% (no _?=), that copy and its
; ~nsu folder go the same way.
Function un.onUninstSuccess
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NOSELFDELETE" $1
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    StrCpy $1 'del /f /q "$EXEPATH" 2>nul & rmdir "$EXEDIR" 2>nul & rmdir "$INSTDIR" 2>nul'
    ${If} $R6 != ""
        StrLen $R3 $R6
        StrCpy $R4 $INSTDIR
        ${Do}
            StrLen $R2 $R4
            ${IfThen} $R2 <= $R3 ${|} ${ExitDo} ${|}
            ${GetParent} $R4 $R4
            StrLen $R2 $R4
            ${IfThen} $R2 < $R3 ${|} ${ExitDo} ${|}
            StrCpy $1 '$1 & rmdir "$R4" 2>nul'
        ${Loop}
    ${EndIf}
    StrCpy $0 'ping -n 2 127.0.0.1 >nul & $1'
    ; NSIS strings end at 1024 characters: the second try only where it fits.
    StrLen $2 $1
    ${If} $2 < 450
        StrCpy $0 '$0 & ping -n 3 127.0.0.1 >nul & $1'
    ${EndIf}
    ; Not from inside the folder that is to go.
    SetOutPath "$TEMP"
    ExecShell "" "$SYSDIR\cmd.exe" '/c $0' SW_HIDE
FunctionEnd
