// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and starting the system-information tool for the About box.
//
// Plain C++ without Qt, so that the Windows part can be cross-built and run
// on its own. The registry, the file test and the program start come from a
// RegistryPlatform: the real one of this system, or a fake in the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace sysinfo {

// An open registry key as the platform hands it out (an HKEY on Windows).
using KeyHandle = std::uintptr_t;

// HKEY_LOCAL_MACHINE as the 32-bit signed root-key value the lookups pass.
inline constexpr std::int32_t kLocalMachine = static_cast<std::int32_t>(0x80000002u);

// Arguments of the registry calls, as the lookups make them.
inline constexpr std::uint32_t kOpenOptions = 0;
// Query and set values, create and enumerate sub-keys, notify, create link,
// read control.
inline constexpr std::uint32_t kAccessMask = 0x2003F;
inline constexpr std::uint32_t kValueBufferSize = 1024;  // longer values count as not found

// Value types the lookups decode; any other type counts as found and leaves
// the text as it was.
inline constexpr std::uint32_t kTypeText = 1;        // REG_SZ
inline constexpr std::uint32_t kTypeDoubleWord = 4;  // REG_DWORD

inline constexpr long kSuccess = 0;

inline constexpr const char* kKeyMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kValueMsinfo = "PATH";
inline constexpr const char* kKeyLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kValueLocation = "MSINFO";
inline constexpr const char* kToolFileSuffix = "\\MSINFO32.EXE";

// What the About box shows when StartSysInfo returns false.
inline constexpr const char* kUnavailableMessage = "System Information Is Unavailable At This Time";

// Raised by a lookup or a start that cannot go on; StartSysInfo turns it
// into "unavailable".
class SysInfoError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The operations the launcher needs from the system. The three registry
// calls keep the Windows ANSI functions' arguments and return codes:
// 0 is success, any other code a failure.
class RegistryPlatform
{
public:
    virtual ~RegistryPlatform() = default;

    virtual long RegOpenKeyExA(std::int32_t root, const std::string& subKey, std::uint32_t options,
                               std::uint32_t samDesired, KeyHandle* result) = 0;
    // `reserved` is always null. `size` holds the buffer's size on entry and
    // the number of bytes stored on return.
    virtual long RegQueryValueExA(KeyHandle key, const std::string& valueName,
                                  std::uint32_t* reserved, std::uint32_t* type, unsigned char* data,
                                  std::uint32_t* size) = 0;
    virtual long RegCloseKey(KeyHandle key) = 0;

    // Whether an ordinary file of that path exists: not hidden, not a system
    // file, not a directory.
    virtual bool isOrdinaryFile(const std::string& path) = 0;

    // Starts the program at `path` without waiting for it, in a normal
    // window; false when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;
};

// Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` as text.
// True when the value was read. `KeyVal` is in-out: a text value replaces
// it, a double word is appended to it before formatting, any other type
// leaves it as it was, and a failure empties it. A value that reports zero
// bytes throws SysInfoError.
bool GetKeyValue(RegistryPlatform& platform, std::int32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Finds the system-information tool through the registry and starts it.
// Returns whether it was started; on false the caller shows
// kUnavailableMessage.
bool StartSysInfo(RegistryPlatform& platform);

// The platform of the system this program runs on. Only Windows has the
// registry; elsewhere every lookup fails and nothing starts.
std::unique_ptr<RegistryPlatform> makeSystemRegistryPlatform();

}  // namespace sysinfo
