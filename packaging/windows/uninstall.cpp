// SPDX-License-Identifier: GPL-3.0-or-later
// uninstall.exe of an installed copy. An NSIS uninstaller started without "_?=FOLDER" copies
// itself to %TEMP%, starts that copy and returns at once with status 0, before any of our
// script runs; yet "uninstall.exe /S" is what administrators and deployment tools type. So
// uninstall.exe is this program: it runs the NSIS uninstaller beside it (uninstall-nsis.exe)
// in place, with the caller's arguments and "_?=" its own folder unless they give one,
// waits for it and ends with its status: 0 when the program is gone, 1 when the user
// cancelled, 2 when nothing could be removed (the program runs). It shows nothing of its
// own but, without /S, the system's message when the uninstaller cannot be started.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t kUninstaller[] = L"uninstall-nsis.exe";
// Our status when the NSIS uninstaller cannot be run at all; the same as its own when it
// removed nothing.
constexpr int kNotRun = 2;

// The command line after the program's own name, as Windows splits the first argument off:
// quoted up to the next quote, else up to the first blank.
std::wstring arguments(const wchar_t* line)
{
    const wchar_t* p = line;
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    return p;
}

bool hasWord(const std::wstring& arguments, const std::wstring& word)
{
    const std::wstring padded = L" " + arguments + L" ";
    return padded.find(L" " + word + L" ") != std::wstring::npos;
}

void showSystemMessage(DWORD error, const std::wstring& file)
{
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::wstring message = file + L"\r\n\r\n" + (text ? text : L"");
    LocalFree(text);
    MessageBoxW(nullptr, message.c_str(), L"rachu\u015Bki", MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    std::wstring self(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()));
    if (length == 0 || length >= self.size())
        return kNotRun;
    self.resize(length);
    // The long form, as the uninstall entry records the folder (it removes the entry and the
    // shortcut only for the folder recorded there).
    std::wstring full(32768, L'\0');
    const DWORD fullLength = GetLongPathNameW(self.c_str(), full.data(), DWORD(full.size()));
    if (fullLength > 0 && fullLength < full.size())
        self = full.substr(0, fullLength);
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    const std::wstring uninstaller = folder + L'\\' + kUninstaller;

    std::wstring args = arguments(GetCommandLineW());
    // NSIS takes the folder from the last " _?=", unquoted, to the end of the line.
    if ((L" " + args).find(L" _?=") == std::wstring::npos)
        args += L" _?=" + folder;
    std::wstring command = L"\"" + uninstaller + L"\"" + args;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line: it is ours.
    if (!CreateProcessW(uninstaller.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        if (!hasWord(args, L"/S"))
            showSystemMessage(error, uninstaller);
        return kNotRun;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = kNotRun;
    if (!GetExitCodeProcess(process.hProcess, &status))
        status = kNotRun;
    CloseHandle(process.hProcess);
    return int(status);
}
