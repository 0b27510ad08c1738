// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakeregistry.h"

#include <algorithm>
#include <cstring>

void FakeRegistry::addKey(const sysinfo::Text& key)
{
    // operator[] creates an empty value map when the key is absent and leaves an existing key's
    // values alone.
    keys_[key];
}

void FakeRegistry::setValue(const sysinfo::Text& key, const sysinfo::Text& name, Value value)
{
    // Replaces any value of the same name under that key.
    keys_[key][name] = std::move(value);
}

long FakeRegistry::RegOpenKeyExW(std::int32_t root, const sysinfo::Text& subKey,
                                 std::uint32_t options, std::uint32_t samDesired,
                                 sysinfo::KeyHandle* result)
{
    // Recorded before any check, so refused opens are listed too.
    openedKeys.push_back(subKey);
    // Only wrong options or a null result count as bad calls; another root or an unknown key is
    // just not found.
    if (options != sysinfo::kOpenOptions || !result) {
        ++badCalls;
        return kInvalidParameter;
    }
    if (root != sysinfo::kLocalMachine || !keys_.contains(subKey))
        return kNotFound;
    // Every requested right must be granted: asking for kAllAccess while only kReadAccess is
    // granted leaves bits over, so it is denied.
    if ((samDesired & ~grantedAccess) != 0)
        return kAccessDenied;
    *result = nextHandle_++;
    handles_[*result] = subKey;
    return sysinfo::kSuccess;
}

long FakeRegistry::RegQueryValueExW(sysinfo::KeyHandle key, const sysinfo::Text& valueName,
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
    // The handle's key exists, since opens succeed only for keys in keys_ and none is ever
    // removed.
    const auto& values = keys_.at(handle->second);
    const auto found = values.find(valueName);
    if (found == values.end())
        return kNotFound;
    const Value& value = found->second;
    *type = value.type;
    // Copies what fits, yet reports success and the claimed size, even one larger than the buffer.
    if (value.claimedSize) {
        std::memcpy(data, value.bytes.data(), std::min<std::size_t>(value.bytes.size(), *size));
        *size = *value.claimedSize;
        return sysinfo::kSuccess;
    }
    // Too long: nothing is written; the needed size is reported with kMoreData.
    if (value.bytes.size() > *size) {
        *size = static_cast<std::uint32_t>(value.bytes.size());
        return kMoreData;
    }
    // The stored bytes are copied exactly, with a closing zero only if one was stored.
    std::memcpy(data, value.bytes.data(), value.bytes.size());
    *size = static_cast<std::uint32_t>(value.bytes.size());
    return sysinfo::kSuccess;
}

long FakeRegistry::RegCloseKey(sysinfo::KeyHandle key)
{
    // erase returns 0 for an unknown or already closed handle, so closing twice counts as a bad
    // call.
    if (handles_.erase(key) == 0) {
        ++badCalls;
        return kInvalidHandle;
    }
    return sysinfo::kSuccess;
}

namespace {

// The system's file functions take zero-terminated texts and so see a path
// only up to its first zero.
sysinfo::Text asSystemSeesIt(const sysinfo::Text& path)
{
    // For example, "a.exe\0b" becomes "a.exe"; with no zero, find gives npos and the whole path is
    // kept.
    return path.substr(0, path.find(u'\0'));
}

}  // namespace

std::string FakeRegistry::storedText(const sysinfo::Text& text, bool closingZero)
{
    std::string bytes;
    for (const char16_t c : text) {
        // Low byte first: 'A' (0x41) is stored as 0x41 then 0x00.
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
    }
    if (closingZero)
        bytes.append(2, '\0');
    return bytes;
}

// As ExpandEnvironmentStringsW: a %NAME% of a set variable becomes its value;
// an unknown one stays as written, and its closing "%" may open the next.
std::optional<sysinfo::Text> FakeRegistry::expandEnvironment(const sysinfo::Text& text)
{
    if (expandFails)
        return std::nullopt;
    sysinfo::Text out;
    std::size_t at = 0;
    // For example, "%A%x%B%" with only A set to "1" gives "1x%B%", and "%X%Y%" with only Y set to
    // "v" gives "%Xv", since the unknown X's closing % opens %Y%.
    while (at < text.size()) {
        const std::size_t open = text.find(u'%', at);
        const std::size_t close = open == text.npos ? text.npos : text.find(u'%', open + 1);
        // No pair left: the rest, a lone % included, is copied as is.
        if (close == text.npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const auto variable = environment.find(text.substr(open + 1, close - open - 1));
        if (variable != environment.end()) {
            out += variable->second;
            at = close + 1;
        } else {
            // The opening % and the name are kept, but at stops on the closing %, so it can start
            // the next pair.
            out += text.substr(open, close - open);
            at = close;
        }
    }
    return out;
}

bool FakeRegistry::isOrdinaryFile(const sysinfo::Text& path)
{
    // Only the part before a first zero is looked up.
    return files.contains(asSystemSeesIt(path));
}

bool FakeRegistry::startProgram(const sysinfo::Text& path)
{
    // Every attempt is recorded, even one that fails because startFails is set or the file isn't
    // listed.
    startAttempts.push_back(path);
    return !startFails && files.contains(asSystemSeesIt(path));
}
