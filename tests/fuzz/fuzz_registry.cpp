// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for reading registry values: GetKeyValue and StartSysInfo against a registry
// whose every answer -- return codes, value type, size and bytes -- comes from the input.
//
// Checked: no crash and no undefined behaviour; nothing is read beyond the bytes the
// registry stored (under AddressSanitizer the rest of the buffer is poisoned while the key
// is open); every opened key is closed once; the decoded text agrees with a reference
// decoding written here; StartSysInfo never lets an error out and starts nothing but an
// absolute path to an .exe file, without a zero inside.
#include "info/sysinfo/sysinfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RACHUSKI_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RACHUSKI_ASAN 1
#endif
#ifdef RACHUSKI_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "registry fuzz: %s\n", what);
    std::abort();
}

// Hands out the input one piece at a time; zeros once it runs dry.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint32_t word()
    {
        std::uint32_t w = 0;
        for (int n = 0; n < 4; ++n)
            w |= std::uint32_t(byte()) << (8 * n);
        return w;
    }
    std::size_t take(unsigned char* out, std::size_t n)
    {
        const std::size_t got = std::min(n, m_size - m_at);
        std::memcpy(out, m_data + m_at, got);
        m_at += got;
        return got;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Starts with "X:\" or "\\" and ends in ".exe" in any case: what the launcher may start.
bool looksStartable(const sysinfo::Text& path)
{
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const bool drive = path.size() >= 3 && lower(path[0]) >= u'a' && lower(path[0]) <= u'z' &&
                       path[1] == u':' && (path[2] == u'\\' || path[2] == u'/');
    const bool share = path.size() >= 2 && (path[0] == u'\\' || path[0] == u'/') &&
                       (path[1] == u'\\' || path[1] == u'/');
    const std::size_t n = path.size();
    return (drive || share) && n >= 4 && path[n - 4] == u'.' && lower(path[n - 3]) == u'e' &&
           lower(path[n - 2]) == u'x' && lower(path[n - 1]) == u'e';
}

class FuzzedRegistry final : public sysinfo::RegistryPlatform
{
public:
    explicit FuzzedRegistry(Input& in) : m_in(in) {}

    long RegOpenKeyExW(std::int32_t, const sysinfo::Text&, std::uint32_t, std::uint32_t,
                       sysinfo::KeyHandle* result) override
    {
        if (m_in.byte() & 1)
            return 2;  // not found
        *result = m_next++;
        m_open.insert(*result);
        return sysinfo::kSuccess;
    }

    long RegQueryValueExW(sysinfo::KeyHandle key, const sysinfo::Text&, std::uint32_t* reserved,
                          std::uint32_t* type, unsigned char* data, std::uint32_t* size) override
    {
        if (!m_open.contains(key) || reserved || !type || !data || !size)
            fail("query with bad arguments");
        if (*size != sysinfo::kValueBufferSize)
            fail("query with an unexpected buffer size");
        const std::uint8_t how = m_in.byte();
        if (how % 4 == 0)
            return 234 + how;  // some failure code
        *type = (how & 4) ? m_in.word() : m_in.byte() % 6;
        m_expansionAsked = false;
        // How many bytes the registry says it stored: any 32-bit value now and then,
        // usually a length that fits the buffer.
        std::uint32_t claimed =
            (how & 8) ? m_in.word() : std::uint32_t(m_in.word() % (sysinfo::kValueBufferSize + 1));
        if (how & 16)
            claimed %= 12;  // short values, double words among them, are the interesting ones
        const std::size_t stored =
            m_in.take(data, std::min<std::uint32_t>(claimed, sysinfo::kValueBufferSize));
        if (claimed <= sysinfo::kValueBufferSize)
            claimed = std::uint32_t(stored);  // a well-behaved registry reports what it stored
        *size = claimed;
        m_lastType = *type;
        m_lastBytes.assign(reinterpret_cast<const char*>(data), stored);
        m_lastSize = claimed;
#ifdef RACHUSKI_ASAN
        // Nothing beyond the stored bytes may be read until the key is closed.
        m_poisoned = data + stored;
        m_poisonedSize = sysinfo::kValueBufferSize - stored;
        __asan_poison_memory_region(m_poisoned, m_poisonedSize);
#endif
        return sysinfo::kSuccess;
    }

    long RegCloseKey(sysinfo::KeyHandle key) override
    {
        if (m_open.erase(key) != 1)
            fail("closed a key that is not open");
#ifdef RACHUSKI_ASAN
        if (m_poisoned) {
            __asan_unpoison_memory_region(m_poisoned, m_poisonedSize);
            m_poisoned = nullptr;
        }
#endif
        return sysinfo::kSuccess;
    }

    // Fails now and then; otherwise gives the text back, at times behind a drive, so
    // that expanded paths can reach a start.
    std::optional<sysinfo::Text> expandEnvironment(const sysinfo::Text& text) override
    {
        if (text.find(u'\0') != sysinfo::Text::npos)
            fail("asked to expand a text with a zero inside");
        const std::uint8_t how = m_in.byte();
        m_expansionAsked = true;
        m_expansionIn = text;
        m_expansionOut.reset();
        if (how % 8 == 0)
            return std::nullopt;
        m_expansionOut = (how & 8) ? u"C:\\" + text : text;
        return m_expansionOut;
    }

    bool isOrdinaryFile(const sysinfo::Text&) override
    {
        return m_in.byte() & 1;
    }

    bool startProgram(const sysinfo::Text& path) override
    {
        if (path.find(u'\0') != sysinfo::Text::npos)
            fail("started a path with a zero inside");
        if (!looksStartable(path))
            fail("started something other than an absolute path to an .exe file");
        return m_in.byte() & 1;
    }

    std::size_t keysOpen() const
    {
        return m_open.size();
    }
    std::uint32_t m_lastType = 0;
    std::string m_lastBytes;
    std::uint32_t m_lastSize = 0;
    bool m_expansionAsked = false;
    sysinfo::Text m_expansionIn;
    std::optional<sysinfo::Text> m_expansionOut;

private:
    Input& m_in;
    std::set<sysinfo::KeyHandle> m_open;
    sysinfo::KeyHandle m_next = 0x100;
#ifdef RACHUSKI_ASAN
    unsigned char* m_poisoned = nullptr;
    std::size_t m_poisonedSize = 0;
#endif
};

// The reference decoding of one value that was read, from the rules of the lookup.
sysinfo::Text expectedText(const FuzzedRegistry& registry, const sysinfo::Text& before)
{
    const std::string& bytes = registry.m_lastBytes;
    const std::uint32_t type = registry.m_lastType;
    if (type == sysinfo::kTypeText || type == sysinfo::kTypeExpandableText) {
        sysinfo::Text text;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
        if (!text.empty() && text.back() == u'\0')
            text.pop_back();
        if (type == sysinfo::kTypeText)
            return text;
        if (!registry.m_expansionAsked ||
            registry.m_expansionIn != text.substr(0, text.find(u'\0')))
            fail("expanded something other than the text up to its first zero");
        return *registry.m_expansionOut;
    }
    if (type != sysinfo::kTypeDoubleWord)
        return before;
    std::string kept = bytes;
    if (!kept.empty() && kept.back() == '\0')
        kept.pop_back();
    std::string digits;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", unsigned(std::uint8_t(*it)));
        digits += two;
    }
    std::string number = digits;
    if (digits.empty() || digits.size() > 16)
        number = "&h" + digits;
    else
        number = std::to_string(std::strtoull(digits.c_str(), nullptr, 16));
    return sysinfo::Text(number.begin(), number.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        Input in(data, size);
        FuzzedRegistry registry(in);
        sysinfo::Text value;
        bool found = false;
        bool threw = false;
        try {
            found = sysinfo::GetKeyValue(registry, sysinfo::kLocalMachine, sysinfo::kKeyMsinfo,
                                         sysinfo::kValueMsinfo, value);
        } catch (const sysinfo::SysInfoError&) {
            threw = true;
        }
        if (registry.keysOpen() != 0)
            fail("GetKeyValue left a key open");
        const bool expansionFailed = registry.m_expansionAsked && !registry.m_expansionOut;
        if (threw && registry.m_lastSize != 0 && !expansionFailed)
            fail("an error for a value that has bytes and no failed expansion");
        if (!threw && !found && !value.empty())
            fail("a failed lookup left a text behind");
        if (found) {
            if (registry.m_lastSize == 0 || registry.m_lastSize > sysinfo::kValueBufferSize)
                fail("a value without bytes or longer than the buffer counted as found");
            if (value != expectedText(registry, u""))
                fail("decoded text differs from the reference");
        }
    }
    {
        // The whole launcher on the same kind of registry: it never lets an error out.
        Input in(data, size);
        FuzzedRegistry registry(in);
        try {
            (void)sysinfo::StartSysInfo(registry);
        } catch (...) {
            fail("StartSysInfo let an error out");
        }
        if (registry.keysOpen() != 0)
            fail("StartSysInfo left a key open");
    }
    return 0;
}
