// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the system-information tool: when started it leaves the file
// "<its own path>.started" holding the command line it was given (UTF-8) and
// the window state it was asked for, so the test sees which program ran and
// how. Wide-character functions throughout, so a path with letters outside
// the ANSI code page names this very file.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();  // the closing zero
    return out;
}

}  // namespace

int main()
{
    wchar_t self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    // Written under another name first: the test reads the marker as soon
    // as it appears.
    const std::wstring done = std::wstring(self) + L".started";
    const std::wstring partial = done + L".partial";
    std::FILE* marker = _wfopen(partial.c_str(), L"wb");
    if (!marker)
        return 1;
    std::fprintf(marker, "%s\nshow %d\n", utf8(GetCommandLineW()).c_str(), show);
    if (std::fclose(marker) != 0)
        return 1;
    return MoveFileW(partial.c_str(), done.c_str()) ? 0 : 1;
}
