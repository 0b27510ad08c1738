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
    static constexpr long kInvalidHandle = 6;
    static constexpr long kInvalidParameter = 87;
    static constexpr long kMoreData = 234;

    struct Value
    {
        std::uint32_t type = sysinfo::kTypeText;
        std::string bytes;  // stored exactly; a text's closing zero only if put here
        // When set, the query claims success with this size whatever it
        // stored, as a misbehaving system might.
        std::optional<std::uint32_t> claimedSize;
    };

    // Keys live under HKEY_LOCAL_MACHINE; the path is matched exactly.
    void addKey(const std::string& key);
    void setValue(const std::string& key, const std::string& name, Value value);

    // Ordinary files; only these can be started.
    std::set<std::string> files;
    bool startFails = false;

    // What the launcher did.
    std::vector<std::string> openedKeys;     // every key it asked to open
    std::vector<std::string> startAttempts;  // every program it asked to start
    int badCalls = 0;                        // wrong arguments, unknown or twice-closed handles
    std::size_t keysLeftOpen() const { return handles_.size(); }

    long RegOpenKeyExA(std::int32_t root, const std::string& subKey, std::uint32_t options,
                       std::uint32_t samDesired, sysinfo::KeyHandle* result) override;
    long RegQueryValueExA(sysinfo::KeyHandle key, const std::string& valueName,
                          std::uint32_t* reserved, std::uint32_t* type, unsigned char* data,
                          std::uint32_t* size) override;
    long RegCloseKey(sysinfo::KeyHandle key) override;
    bool isOrdinaryFile(const std::string& path) override;
    bool startProgram(const std::string& path) override;

private:
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<sysinfo::KeyHandle, std::string> handles_;
    sysinfo::KeyHandle nextHandle_ = 0x100;
};
