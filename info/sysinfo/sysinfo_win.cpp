// SPDX-License-Identifier: GPL-3.0-or-later
// The real registry, file test and program start of Windows.
#include "info/sysinfo/sysinfo.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <vector>

namespace sysinfo {

namespace {

// The wide-character functions take the UTF-16 text as it is: no code page
// maps a character the path holds to a "best fit" one it does not.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

const wchar_t* wide(const Text& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

HKEY toHkey(KeyHandle key)
{
    return reinterpret_cast<HKEY>(key);
}

class WindowsRegistryPlatform final : public RegistryPlatform
{
public:
    long RegOpenKeyExW(std::int32_t root, const Text& subKey, std::uint32_t options,
                       std::uint32_t samDesired, KeyHandle* result) override
    {
        // The predefined roots are 32-bit values widened with their sign,
        // as the system's own HKEY_LOCAL_MACHINE is.
        const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root));
        HKEY opened = nullptr;
        const LONG rc = ::RegOpenKeyExW(rootKey, wide(subKey), options, samDesired, &opened);
        if (rc == ERROR_SUCCESS)
            *result = reinterpret_cast<KeyHandle>(opened);
        return rc;
    }

    long RegQueryValueExW(KeyHandle key, const Text& valueName, std::uint32_t* reserved,
                          std::uint32_t* type, unsigned char* data, std::uint32_t* size) override
    {
        DWORD winType = 0;
        DWORD winSize = *size;
        const LONG rc =
            ::RegQueryValueExW(toHkey(key), wide(valueName), reinterpret_cast<LPDWORD>(reserved),
                               &winType, data, &winSize);
        *type = winType;
        *size = winSize;
        return rc;
    }

    long RegCloseKey(KeyHandle key) override { return ::RegCloseKey(toHkey(key)); }

    std::optional<Text> expandEnvironment(const Text& text) override
    {
        // Asked for the size first; a variable may change in between, so ask
        // again until the result fits.
        std::vector<wchar_t> out(text.size() + 1);
        for (int attempt = 0; attempt < 4; ++attempt) {
            const DWORD needed =
                ::ExpandEnvironmentStringsW(wide(text), out.data(), static_cast<DWORD>(out.size()));
            if (needed == 0)
                return std::nullopt;
            if (needed <= out.size())
                return Text(reinterpret_cast<const char16_t*>(out.data()), needed - 1);
            out.resize(needed);
        }
        return std::nullopt;
    }

    bool isOrdinaryFile(const Text& path) override
    {
        const DWORD attributes = ::GetFileAttributesW(wide(path));
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return false;
        return (attributes &
                (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    }

    bool startProgram(const Text& path) override
    {
        // The registry value names the program itself: it is passed as the
        // application name, so no shell and no command-line parsing decide
        // what runs. The quoted copy only gives the program its usual argv[0].
        std::vector<wchar_t> commandLine;
        commandLine.push_back(L'"');
        commandLine.insert(commandLine.end(), wide(path), wide(path) + path.size());
        commandLine.push_back(L'"');
        commandLine.push_back(L'\0');

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessW(wide(path), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process))
            return false;
        // Not waiting: the tool runs on by itself.
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

std::unique_ptr<RegistryPlatform> makeSystemRegistryPlatform()
{
    return std::make_unique<WindowsRegistryPlatform>();
}

}  // namespace sysinfo
