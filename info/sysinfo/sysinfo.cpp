// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/sysinfo/sysinfo.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace sysinfo {

namespace {

// Closes an open key on every way out of GetKeyValue, the error of a
// zero-size value included, so no lookup leaves a key open.
class KeyCloser
{
public:
    KeyCloser(RegistryPlatform& platform, KeyHandle key) : platform_(platform), key_(key) {}
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;
    ~KeyCloser() { platform_.RegCloseKey(key_); }

private:
    RegistryPlatform& platform_;
    KeyHandle key_;
};

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Formats the text "&h" + hex digits as a number: 1 to 16 digits (a double
// word of up to 8 kept bytes) become their unsigned decimal value; anything
// else, no digits or more than 16 of them included, stays the text as it
// is. The result only ever serves as a path, so no width or sign matters.
std::string formatHexNumber(const std::string& text)
{
    constexpr std::string_view prefix = "&h";
    if (text.size() <= prefix.size() || text.size() > prefix.size() + 16 ||
        std::string_view(text).substr(0, prefix.size()) != prefix)
        return text;
    std::uint64_t value = 0;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return text;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return std::to_string(value);
}

void appendHexByte(std::string& out, unsigned char byte)
{
    constexpr char digits[] = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// The Windows file and process functions take zero-terminated texts: a path
// with a zero inside would name a shorter, different file.
void requireUsablePath(const std::string& path)
{
    if (path.empty())
        throw SysInfoError("empty program path");
    if (path.find('\0') != std::string::npos)
        throw SysInfoError("program path holds a zero character");
}

void startTool(RegistryPlatform& platform, const std::string& path)
{
    requireUsablePath(path);
    if (!platform.startProgram(path))
        throw SysInfoError("program could not be started");
}

}  // namespace

bool GetKeyValue(RegistryPlatform& platform, std::int32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal)
{
    KeyHandle key{};
    if (platform.RegOpenKeyExA(KeyRoot, KeyName, kOpenOptions, kAccessMask, &key) != kSuccess) {
        KeyVal.clear();
        return false;
    }
    const KeyCloser closer(platform, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t size = kValueBufferSize;
    std::uint32_t type = 0;
    // A platform that claims more bytes than the buffer holds cannot have
    // stored them: treat it like a value too long to read.
    if (platform.RegQueryValueExA(key, SubKeyRef, nullptr, &type, buffer.data(), &size) !=
            kSuccess ||
        size > buffer.size()) {
        KeyVal.clear();
        return false;
    }

    if (size == 0)
        throw SysInfoError("registry value " + SubKeyRef + " has no bytes");
    // A closing zero stored with the value is not part of the text.
    const std::size_t kept = buffer[size - 1] == 0 ? size - 1 : size;

    switch (type) {
    case kTypeText:
        KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), kept);
        break;
    case kTypeDoubleWord:
        // The bytes are stored lowest first; the digits go highest first.
        for (std::size_t i = kept; i-- > 0;)
            appendHexByte(KeyVal, buffer[i]);
        KeyVal = formatHexNumber("&h" + KeyVal);
        break;
    default:
        break;
    }
    return true;
}

bool StartSysInfo(RegistryPlatform& platform)
{
    try {
        std::string path;
        if (GetKeyValue(platform, kLocalMachine, kKeyMsinfo, kValueMsinfo, path)) {
            startTool(platform, path);
            return true;
        }
        if (!GetKeyValue(platform, kLocalMachine, kKeyLocation, kValueLocation, path))
            return false;
        path += kToolFileSuffix;
        if (!platform.isOrdinaryFile(path))
            return false;
        startTool(platform, path);
        return true;
    } catch (const std::exception&) {
        // Whatever went wrong, the tool is not there for the user.
        return false;
    }
}

}  // namespace sysinfo
