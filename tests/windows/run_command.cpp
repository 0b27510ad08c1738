// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one command line exactly as given, the way Windows runs an uninstall entry's
// QuietUninstallString or an administrator's script line: no quoting added, so
// "setup.exe /S /D=C:\Moje programy\x" and "_?=" arguments reach the program as typed
// (wine itself would quote an argument with spaces). Waits for the program and exits
// with its status; 120-122 when it could not be run.
//   run_command.exe "COMMAND LINE"
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 120;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line: argv[1] is ours to change.
    if (!CreateProcessW(nullptr, argv[1], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 121;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 122;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
