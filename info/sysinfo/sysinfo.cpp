// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/sysinfo/sysinfo.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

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

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Formats the text "&h" + hex digits as a number: 1 to 16 digits (a double
// word of up to 8 kept bytes) become their unsigned decimal value; anything
// else, no digits or more than 16 of them included, stays the text as it
// is. The result only ever serves as a path, so no width or sign matters.
Text formatHexNumber(const Text& text)
{
    constexpr std::u16string_view prefix = u"&h";
    if (text.size() <= prefix.size() || text.size() > prefix.size() + 16 ||
        std::u16string_view(text).substr(0, prefix.size()) != prefix)
        return text;
    std::uint64_t value = 0;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return text;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    const std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

void appendHexByte(Text& out, unsigned char byte)
{
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// The system reads a path only up to its first zero character.
Text upToFirstZero(const Text& text)
{
    return text.substr(0, text.find(u'\0'));
}

bool isSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// "X:\..." or "\\server\share\...". Not "\dir" (the current drive), not
// "X:dir" (that drive's current folder), not a bare name (the current
// folder), and not the "\\?\" and "\\.\" device forms.
bool isAbsolutePath(const Text& path)
{
    if (path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == u':' && isSeparator(path[2]))
        return true;
    if (path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2])) {
        const bool device =
            (path[2] == u'?' || path[2] == u'.') && (path.size() == 3 || isSeparator(path[3]));
        return !device;
    }
    return false;
}

bool endsWithExe(const Text& path)
{
    constexpr std::u16string_view exe = u".exe";
    if (path.size() < exe.size())
        return false;
    for (std::size_t i = 0; i < exe.size(); ++i) {
        char16_t c = path[path.size() - exe.size() + i];
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != exe[i])
            return false;
    }
    return true;
}

// Only a program file of an absolute path starts: a script would run
// through the command shell, which expands variables inside the path, and
// a relative path would be taken from wherever the program happens to be.
// A colon past the drive names a stream of some other file.
void startTool(RegistryPlatform& platform, const Text& path)
{
    if (!isAbsolutePath(path))
        throw SysInfoError("program path is empty or not absolute");
    if (!endsWithExe(path) || path.find(u':', 2) != Text::npos)
        throw SysInfoError("program path names no .exe file");
    if (!platform.startProgram(path))
        throw SysInfoError("program could not be started");
}

// The registry stores a text as UTF-16, lowest byte first; a lone last
// byte is no character.
Text decodeText(const unsigned char* bytes, std::size_t size)
{
    Text text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    // A closing zero stored with the value is not part of the text.
    if (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return text;
}

}  // namespace

bool GetKeyValue(RegistryPlatform& platform, std::int32_t KeyRoot, const Text& KeyName,
                 const Text& SubKeyRef, Text& KeyVal)
{
    KeyHandle key{};
    if (platform.RegOpenKeyExW(KeyRoot, KeyName, kOpenOptions, kAccessMask, &key) != kSuccess) {
        KeyVal.clear();
        return false;
    }
    const KeyCloser closer(platform, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t size = kValueBufferSize;
    std::uint32_t type = 0;
    // A platform that claims more bytes than the buffer holds cannot have
    // stored them: treat it like a value too long to read.
    if (platform.RegQueryValueExW(key, SubKeyRef, nullptr, &type, buffer.data(), &size) !=
            kSuccess ||
        size > buffer.size()) {
        KeyVal.clear();
        return false;
    }

    if (size == 0)
        throw SysInfoError("registry value has no bytes");

    switch (type) {
    case kTypeText:
        KeyVal = decodeText(buffer.data(), size);
        break;
    case kTypeExpandableText: {
        // Expanded as the system expands such paths: it reads the text up to
        // its first zero.
        auto expanded = platform.expandEnvironment(upToFirstZero(decodeText(buffer.data(), size)));
        if (!expanded)
            throw SysInfoError("registry value cannot be expanded");
        KeyVal = std::move(*expanded);
        break;
    }
    case kTypeDoubleWord: {
        // A closing zero byte is not part of the number; the bytes are stored
        // lowest first and the digits go highest first.
        const std::size_t kept = buffer[size - 1] == 0 ? size - 1 : size;
        for (std::size_t i = kept; i-- > 0;)
            appendHexByte(KeyVal, buffer[i]);
        KeyVal = formatHexNumber(u"&h" + KeyVal);
        break;
    }
    default:
        break;
    }
    return true;
}

bool StartSysInfo(RegistryPlatform& platform)
{
    try {
        Text path;
        if (GetKeyValue(platform, kLocalMachine, kKeyMsinfo, kValueMsinfo, path)) {
            startTool(platform, upToFirstZero(path));
            return true;
        }
        if (!GetKeyValue(platform, kLocalMachine, kKeyLocation, kValueLocation, path))
            return false;
        // An empty, relative or numeric folder is no folder: counted as not
        // found rather than searched from the current drive or folder.
        path = upToFirstZero(path);
        if (!isAbsolutePath(path))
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
