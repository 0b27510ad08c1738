// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and starting the system-information tool for the About box.
//
// Plain C++ without Qt, so that the Windows part can be cross-built and run
// on its own. The registry, the file test and the program start come from a
// RegistryPlatform: the real one of this system, or a fake in the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace sysinfo {

// Paths, key and value names as the system's wide-character functions take
// them: UTF-16, passed on exactly, never through a code page.
using Text = std::u16string;

// An open registry key as the platform hands it out (an HKEY on Windows).
using KeyHandle = std::uintptr_t;

// HKEY_LOCAL_MACHINE as the 32-bit signed root-key value the lookups pass.
inline constexpr std::int32_t kLocalMachine = static_cast<std::int32_t>(0x80000002u);

// Arguments of the registry calls, as the lookups make them.
inline constexpr std::uint32_t kOpenOptions = 0;
// Query values only (KEY_QUERY_VALUE): a standard user holds no other right
// below HKEY_LOCAL_MACHINE\SOFTWARE, so asking for more would fail there.
inline constexpr std::uint32_t kAccessMask = 0x0001;
inline constexpr std::uint32_t kValueBufferSize = 1024;  // bytes; longer values count as not found

// Value types the lookups decode; any other type counts as found and leaves
// the text as it was.
inline constexpr std::uint32_t kTypeText = 1;            // REG_SZ
inline constexpr std::uint32_t kTypeExpandableText = 2;  // REG_EXPAND_SZ
inline constexpr std::uint32_t kTypeDoubleWord = 4;      // REG_DWORD

inline constexpr long kSuccess = 0;

inline constexpr const char16_t* kKeyMsinfo = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char16_t* kValueMsinfo = u"PATH";
inline constexpr const char16_t* kKeyLocation = u"SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char16_t* kValueLocation = u"MSINFO";
inline constexpr const char16_t* kToolFileSuffix = u"\\MSINFO32.EXE";

// Raised by a lookup or a start that cannot go on; StartSysInfo turns it
// into "unavailable".
class SysInfoError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The operations the launcher needs from the system. The three registry
// calls keep the Windows wide-character functions' arguments and return
// codes: 0 is success, any other code a failure; sizes count bytes.
class RegistryPlatform
{
public:
    virtual ~RegistryPlatform() = default;

    virtual long RegOpenKeyExW(std::int32_t root, const Text& subKey, std::uint32_t options,
                               std::uint32_t samDesired, KeyHandle* result) = 0;
    // `reserved` is always null. `size` holds the buffer's size on entry and
    // the number of bytes stored on return; a text is stored as UTF-16,
    // lowest byte first.
    virtual long RegQueryValueExW(KeyHandle key, const Text& valueName, std::uint32_t* reserved,
                                  std::uint32_t* type, unsigned char* data,
                                  std::uint32_t* size) = 0;
    virtual long RegCloseKey(KeyHandle key) = 0;

    // `text` with each %NAME% of a set variable replaced by its value, as
    // ExpandEnvironmentStringsW does (unknown names stay as written); none
    // when the system cannot expand it.
    virtual std::optional<Text> expandEnvironment(const Text& text) = 0;

    // Whether an ordinary file of that path exists: not hidden, not a system
    // file, not a directory.
    virtual bool isOrdinaryFile(const Text& path) = 0;

    // Starts the program file at `path` itself, never through a shell,
    // without waiting for it, in a normal window; false when it could not be
    // started.
    virtual bool startProgram(const Text& path) = 0;
};

// Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` as text.
// True when the value was read. `KeyVal` is in-out: a text value replaces
// it (an expandable one with its variables expanded), a double word is
// appended to it before formatting, any other type leaves it as it was, and
// a failure empties it. A value that reports zero bytes, or an expandable
// text the system cannot expand, throws SysInfoError.
bool GetKeyValue(RegistryPlatform& platform, std::int32_t KeyRoot, const Text& KeyName,
                 const Text& SubKeyRef, Text& KeyVal);

// Finds the system-information tool through the registry and starts it.
// Only an absolute path to an .exe file is started. Returns whether it was
// started; on false the caller says that the tool is unavailable.
bool StartSysInfo(RegistryPlatform& platform);

// The platform of the system this program runs on. Only Windows has the
// registry; elsewhere every lookup fails and nothing starts.
std::unique_ptr<RegistryPlatform> makeSystemRegistryPlatform();

}  // namespace sysinfo
