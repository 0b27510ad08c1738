// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the system-information tool: when started it leaves the file
// "<its own path>.started" holding the command line it was given and the
// window state it was asked for, so the test sees which program ran and how.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    // Written under another name first: the test reads the marker as soon
    // as it appears.
    const std::string done = std::string(self) + ".started";
    const std::string partial = done + ".partial";
    std::FILE* marker = std::fopen(partial.c_str(), "wb");
    if (!marker)
        return 1;
    std::fprintf(marker, "%s\nshow %d\n", GetCommandLineA(), show);
    if (std::fclose(marker) != 0)
        return 1;
    return MoveFileA(partial.c_str(), done.c_str()) ? 0 : 1;
}
