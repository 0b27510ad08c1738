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

HKEY toHkey(KeyHandle key)
{
    return reinterpret_cast<HKEY>(key);
}

class WindowsRegistryPlatform final : public RegistryPlatform
{
public:
    long RegOpenKeyExA(std::int32_t root, const std::string& subKey, std::uint32_t options,
                       std::uint32_t samDesired, KeyHandle* result) override
    {
        // The predefined roots are 32-bit values widened with their sign,
        // as the system's own HKEY_LOCAL_MACHINE is.
        const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root));
        HKEY opened = nullptr;
        const LONG rc = ::RegOpenKeyExA(rootKey, subKey.c_str(), options, samDesired, &opened);
        if (rc == ERROR_SUCCESS)
            *result = reinterpret_cast<KeyHandle>(opened);
        return rc;
    }

    long RegQueryValueExA(KeyHandle key, const std::string& valueName, std::uint32_t* reserved,
                          std::uint32_t* type, unsigned char* data, std::uint32_t* size) override
    {
        DWORD winType = 0;
        DWORD winSize = *size;
        const LONG rc =
            ::RegQueryValueExA(toHkey(key), valueName.c_str(), reinterpret_cast<LPDWORD>(reserved),
                               &winType, data, &winSize);
        *type = winType;
        *size = winSize;
        return rc;
    }

    long RegCloseKey(KeyHandle key) override { return ::RegCloseKey(toHkey(key)); }

    bool isOrdinaryFile(const std::string& path) override
    {
        const DWORD attributes = ::GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return false;
        return (attributes &
                (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    }

    bool startProgram(const std::string& path) override
    {
        // The registry value names the program itself: it is passed as the
        // application name, so no shell and no command-line parsing decide
        // what runs. The quoted copy only gives the program its usual argv[0].
        const std::string quoted = "\"" + path + "\"";
        std::vector<char> commandLine(quoted.begin(), quoted.end());
        commandLine.push_back('\0');

        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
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
