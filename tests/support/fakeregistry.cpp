// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakeregistry.h"

#include <algorithm>
#include <cstring>

void FakeRegistry::addKey(const std::string& key)
{
    keys_[key];
}

void FakeRegistry::setValue(const std::string& key, const std::string& name, Value value)
{
    keys_[key][name] = std::move(value);
}

long FakeRegistry::RegOpenKeyExA(std::int32_t root, const std::string& subKey,
                                 std::uint32_t options, std::uint32_t samDesired,
                                 sysinfo::KeyHandle* result)
{
    openedKeys.push_back(subKey);
    if (options != sysinfo::kOpenOptions || samDesired != sysinfo::kAccessMask || !result) {
        ++badCalls;
        return kInvalidParameter;
    }
    if (root != sysinfo::kLocalMachine || !keys_.contains(subKey))
        return kNotFound;
    *result = nextHandle_++;
    handles_[*result] = subKey;
    return sysinfo::kSuccess;
}

long FakeRegistry::RegQueryValueExA(sysinfo::KeyHandle key, const std::string& valueName,
                                    std::uint32_t* reserved, std::uint32_t* type,
                                    unsigned char* data, std::uint32_t* size)
{
    const auto handle = handles_.find(key);
    if (handle == handles_.end()) {
        ++badCalls;
        return kInvalidHandle;
    }
    // The lookups always pass a full, zeroed buffer of the agreed size.
    if (reserved || !type || !data || !size || *size != sysinfo::kValueBufferSize ||
        std::any_of(data, data + *size, [](unsigned char b) { return b != 0; })) {
        ++badCalls;
        return kInvalidParameter;
    }
    const auto& values = keys_.at(handle->second);
    const auto found = values.find(valueName);
    if (found == values.end())
        return kNotFound;
    const Value& value = found->second;
    *type = value.type;
    if (value.claimedSize) {
        std::memcpy(data, value.bytes.data(), std::min<std::size_t>(value.bytes.size(), *size));
        *size = *value.claimedSize;
        return sysinfo::kSuccess;
    }
    if (value.bytes.size() > *size) {
        *size = static_cast<std::uint32_t>(value.bytes.size());
        return kMoreData;
    }
    std::memcpy(data, value.bytes.data(), value.bytes.size());
    *size = static_cast<std::uint32_t>(value.bytes.size());
    return sysinfo::kSuccess;
}

long FakeRegistry::RegCloseKey(sysinfo::KeyHandle key)
{
    if (handles_.erase(key) == 0) {
        ++badCalls;
        return kInvalidHandle;
    }
    return sysinfo::kSuccess;
}

namespace {

// The system's file functions take zero-terminated texts and so see a path
// only up to its first zero.
std::string asSystemSeesIt(const std::string& path)
{
    return path.substr(0, path.find('\0'));
}

}  // namespace

bool FakeRegistry::isOrdinaryFile(const std::string& path)
{
    return files.contains(asSystemSeesIt(path));
}

bool FakeRegistry::startProgram(const std::string& path)
{
    startAttempts.push_back(path);
    return !startFails && files.contains(asSystemSeesIt(path));
}
