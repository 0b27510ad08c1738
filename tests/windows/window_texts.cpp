// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the visible windows say, for a test to read an installer's pages and message
// boxes: each top-level window's title, then each child control's class and text, in UTF-8
// (Wine's console would turn Polish letters into question marks, so the bytes are written
// as they are). With --click, clicks the visible, enabled button (or check box) of that text
// instead, its "&" left out, whatever window has the focus.
//   window_texts.exe [--click TEXT]
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void print(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr,
                            nullptr);
    fwrite(out.data(), 1, out.size(), stdout);
}

std::wstring textOf(HWND window)
{
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    std::wstring line = text;
    // One line per control: a message's line breaks become spaces.
    for (wchar_t& c : line)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    return line;
}

BOOL CALLBACK child(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    print(L"  " + std::wstring(name) + L": " + textOf(window) + L"\n");
    return TRUE;
}

BOOL CALLBACK topLevel(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    print(L"window: " + textOf(window) + L"\n");
    EnumChildWindows(window, child, 0);
    return TRUE;
}

const wchar_t* wanted = nullptr;
HWND found = nullptr;

BOOL CALLBACK findButton(HWND window, LPARAM)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    std::wstring text = textOf(window);
    std::erase(text, L'&');
    if (IsWindowVisible(window) && IsWindowEnabled(window) && lstrcmpiW(name, L"Button") == 0 &&
        text == wanted) {
        found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findInTopLevel(HWND window, LPARAM)
{
    if (IsWindowVisible(window))
        EnumChildWindows(window, findButton, 0);
    return found == nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wstring(argv[1]) == L"--click") {
        wanted = argv[2];
        EnumWindows(findInTopLevel, 0);
        if (!found)
            return 1;
        // Posted: the installer may open a modal box in answer, which must not hold us.
        PostMessageW(found, BM_CLICK, 0, 0);
        return 0;
    }
    EnumWindows(topLevel, 0);
    fflush(stdout);
    return 0;
}
