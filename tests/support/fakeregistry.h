// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory registry and file system for the system-information launcher.
#pragma once

#include "info/sysinfo/sysinfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class FakeRegistry final : public sysinfo::RegistryPlatform
{
public:
    // Return codes as the Windows registry gives them.
    static constexpr long kNotFound = 2;
    static constexpr long kAccessDenied = 5;
    static constexpr long kInvalidHandle = 6;
    static constexpr long kInvalidParameter = 87;
    static constexpr long kMoreData = 234;

    struct Value
    {
        std::uint32_t type = sysinfo::kTypeText;
        std::string bytes;  // stored exactly (texts as UTF-16, lowest byte first); a text's
                            // closing zero only if put here
        // When set, the query claims success with this size whatever it
        // stored, as a misbehaving system might.
        std::optional<std::uint32_t> claimedSize;
    };

    // Keys live under HKEY_LOCAL_MACHINE; the path is matched exactly.
    void addKey(const sysinfo::Text& key);
    void setValue(const sysinfo::Text& key, const sysinfo::Text& name, Value value);

    // The rights the user holds on every key: all of them by default; a
    // standard user may only read below HKEY_LOCAL_MACHINE\SOFTWARE.
    static constexpr std::uint32_t kAllAccess = 0xF003F;   // KEY_ALL_ACCESS
    static constexpr std::uint32_t kReadAccess = 0x20019;  // KEY_READ
    std::uint32_t grantedAccess = kAllAccess;

    // Variables for expandable values; expanding fails when expandFails is set.
    std::map<sysinfo::Text, sysinfo::Text> environment;
    bool expandFails = false;

    // Ordinary files; only these can be started.
    std::set<sysinfo::Text> files;
    bool startFails = false;

    // What the launcher did.
    std::vector<sysinfo::Text> openedKeys;     // every key it asked to open
    std::vector<sysinfo::Text> startAttempts;  // every program it asked to start
    int badCalls = 0;                          // wrong arguments, unknown or twice-closed handles
    std::size_t keysLeftOpen() const { return handles_.size(); }

    long RegOpenKeyExW(std::int32_t root, const sysinfo::Text& subKey, std::uint32_t options,
                       std::uint32_t samDesired, sysinfo::KeyHandle* result) override;
    long RegQueryValueExW(sysinfo::KeyHandle key, const sysinfo::Text& valueName,
                          std::uint32_t* reserved, std::uint32_t* type, unsigned char* data,
                          std::uint32_t* size) override;
    long RegCloseKey(sysinfo::KeyHandle key) override;
    std::optional<sysinfo::Text> expandEnvironment(const sysinfo::Text& text) override;
    bool isOrdinaryFile(const sysinfo::Text& path) override;
    bool startProgram(const sysinfo::Text& path) override;

    // A text as the registry stores it: UTF-16, lowest byte first, with or
    // without its closing zero.
    static std::string storedText(const sysinfo::Text& text, bool closingZero = true);

private:
    std::map<sysinfo::Text, std::map<sysinfo::Text, Value>> keys_;
    std::map<sysinfo::KeyHandle, sysinfo::Text> handles_;
    sysinfo::KeyHandle nextHandle_ = 0x100;
};
