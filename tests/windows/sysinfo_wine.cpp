// SPDX-License-Identifier: GPL-3.0-or-later
// The system-information launcher over the real Windows registry, file
// test and program start. scripts/test-windows builds it with MinGW and runs
// it under Wine in a throw-away prefix, after writing the values of
// kRegAddKey with the system's own "reg add".
//
// Usage: sysinfo_wine.exe   (marker.exe must lie beside it)
// Prints one line per case and "N passed, M failed"; exits 1 on a failure.
#include "info/sysinfo/sysinfo.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Written by scripts/test-windows with reg add; see there for the values.
constexpr const char* kRegAddKey = "SOFTWARE\\RachuskiSysinfoTest\\RegAdd";
// Written here, where the exact byte count matters.
constexpr const char* kOwnKey = "SOFTWARE\\RachuskiSysinfoTest\\Own";

int passed = 0;
int failed = 0;

void report(bool ok, const std::string& name, const std::string& why)
{
    if (ok) {
        ++passed;
        std::printf("PASS   %s\n", name.c_str());
    } else {
        ++failed;
        std::printf("FAIL   %s: %s\n", name.c_str(), why.c_str());
    }
    std::fflush(stdout);
}

// Shows a text with its zero bytes and lets long ones end in their length.
std::string printable(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\0' ? std::string("\\0") : std::string(1, c);
    if (out.size() > 80)
        out = out.substr(0, 40) + "...(" + std::to_string(text.size()) + " bytes)";
    return "\"" + out + "\"";
}

// Passes every call on to the real layer and notes what the launcher asked.
class Recorder final : public sysinfo::RegistryPlatform
{
public:
    explicit Recorder(sysinfo::RegistryPlatform& real) : real_(real) {}

    std::vector<std::string> openedKeys;
    std::vector<std::string> startAttempts;
    int keysOpen = 0;

    long RegOpenKeyExA(std::int32_t root, const std::string& subKey, std::uint32_t options,
                       std::uint32_t samDesired, sysinfo::KeyHandle* result) override
    {
        openedKeys.push_back(subKey);
        const long rc = real_.RegOpenKeyExA(root, subKey, options, samDesired, result);
        if (rc == sysinfo::kSuccess)
            ++keysOpen;
        return rc;
    }
    long RegQueryValueExA(sysinfo::KeyHandle key, const std::string& valueName,
                          std::uint32_t* reserved, std::uint32_t* type, unsigned char* data,
                          std::uint32_t* size) override
    {
        return real_.RegQueryValueExA(key, valueName, reserved, type, data, size);
    }
    long RegCloseKey(sysinfo::KeyHandle key) override
    {
        const long rc = real_.RegCloseKey(key);
        if (rc == sysinfo::kSuccess)
            --keysOpen;
        return rc;
    }
    bool isOrdinaryFile(const std::string& path) override { return real_.isOrdinaryFile(path); }
    bool startProgram(const std::string& path) override
    {
        startAttempts.push_back(path);
        return real_.startProgram(path);
    }

    bool madeLookupB() const
    {
        for (const auto& key : openedKeys)
            if (key == sysinfo::kKeyLocation)
                return true;
        return false;
    }

private:
    sysinfo::RegistryPlatform& real_;
};

void require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("setting up: " + what + " (error " +
                                 std::to_string(GetLastError()) + ")");
}

struct Value
{
    DWORD type;
    std::string bytes;
};

Value text(const std::string& s)
{
    return {REG_SZ, std::string(s.data(), s.size() + 1)};  // with its closing zero
}

Value textWithoutZero(const std::string& s)
{
    return {REG_SZ, s};
}

void writeValue(const std::string& key, const std::string& name, const Value& value)
{
    HKEY handle = nullptr;
    require(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &handle, nullptr) == ERROR_SUCCESS,
            "create key " + key);
    // For a text whose count leaves out a closing zero that follows it in
    // memory, the system counts that zero in. A byte other than zero after
    // the data keeps the count exactly as given.
    const std::string guarded = value.bytes + '\x01';
    const LONG rc = RegSetValueExA(handle, name.c_str(), 0, value.type,
                                   reinterpret_cast<const BYTE*>(guarded.data()),
                                   static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(handle);
    require(rc == ERROR_SUCCESS, "set value " + name);
}

void removeValue(const std::string& key, const std::string& name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &handle) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(handle, name.c_str());
        RegCloseKey(handle);
    }
}

std::string directoryOfThisProgram()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    require(length > 0 && length < MAX_PATH, "own path");
    std::string dir(path, length);
    return dir.substr(0, dir.find_last_of('\\'));
}

bool exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string readFile(const std::string& path)
{
    std::string content;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            content.append(buffer, n);
        std::fclose(f);
    }
    return content;
}

// The started program runs on its own; give it time to leave its marker.
bool waitForFile(const std::string& path)
{
    for (int i = 0; i < 400; ++i) {
        if (exists(path))
            return true;
        Sleep(50);
    }
    return false;
}

// ---------------------------------------------------------------------------
// GetKeyValue over values as the registry really stores them.

enum class Read { Found, NotFound, Raises };

struct ReadCase
{
    const char* name;
    std::string key;
    std::string value;
    Read expected;
    std::string keyValIn;
    std::string keyValOut;
};

void runReadCases(sysinfo::RegistryPlatform& real)
{
    writeValue(kOwnKey, "NoZero", textWithoutZero("abc"));
    writeValue(kOwnKey, "ZeroInside", textWithoutZero(std::string("ab\0cd", 5)));
    writeValue(kOwnKey, "NoBytes", textWithoutZero(""));
    writeValue(kOwnKey, "Exact1024", textWithoutZero(std::string(1024, 'b')));
    writeValue(kOwnKey, "Exact1025", textWithoutZero(std::string(1025, 'b')));

    const std::vector<ReadCase> cases = {
        {"reg add: text loses its closing zero", kRegAddKey, "Text", Read::Found, "keep",
         "C:\\Program Files\\Tool\\tool.exe"},
        {"reg add: empty text is found empty", kRegAddKey, "EmptyText", Read::Found, "keep", ""},
        {"reg add: double word as decimal", kRegAddKey, "Dword", Read::Found, "", "305419896"},
        {"reg add: small double word as decimal", kRegAddKey, "SmallDword", Read::Found, "",
         "4660"},
        {"reg add: binary leaves KeyVal", kRegAddKey, "Binary", Read::Found, "keep", "keep"},
        {"reg add: binary of no bytes raises", kRegAddKey, "EmptyBinary", Read::Raises, "keep", ""},
        {"reg add: 1024 bytes with the zero are read", kRegAddKey, "Text1024", Read::Found, "keep",
         std::string(1023, 'a')},
        {"reg add: 1025 bytes are not found", kRegAddKey, "Text1025", Read::NotFound, "keep", ""},
        {"missing value is not found", kRegAddKey, "Nothing", Read::NotFound, "keep", ""},
        {"missing key is not found", std::string(kRegAddKey) + "\\Nothing", "Text", Read::NotFound,
         "keep", ""},
        {"text without closing zero keeps every character", kOwnKey, "NoZero", Read::Found, "keep",
         "abc"},
        {"zero inside a text is kept", kOwnKey, "ZeroInside", Read::Found, "keep",
         std::string("ab\0cd", 5)},
        {"text of no bytes raises", kOwnKey, "NoBytes", Read::Raises, "keep", ""},
        {"1024 bytes without a zero are read", kOwnKey, "Exact1024", Read::Found, "keep",
         std::string(1024, 'b')},
        {"1025 bytes without a zero are not found", kOwnKey, "Exact1025", Read::NotFound, "keep",
         ""},
    };

    for (const auto& c : cases) {
        Recorder platform(real);
        std::string keyVal = c.keyValIn;
        Read got;
        try {
            got = sysinfo::GetKeyValue(platform, sysinfo::kLocalMachine, c.key, c.value, keyVal)
                      ? Read::Found
                      : Read::NotFound;
        } catch (const sysinfo::SysInfoError&) {
            got = Read::Raises;
        }
        std::string why;
        if (got != c.expected)
            why = "result " + std::to_string(int(got)) + ", expected " +
                  std::to_string(int(c.expected));
        else if (got != Read::Raises && keyVal != c.keyValOut)
            why = "KeyVal " + printable(keyVal) + ", expected " + printable(c.keyValOut);
        else if (platform.keysOpen != 0)
            why = std::to_string(platform.keysOpen) + " key(s) left open";
        report(why.empty(), "GetKeyValue: " + std::string(c.name), why);
    }
}

// ---------------------------------------------------------------------------
// StartSysInfo from the registry to a started program.

struct StartCase
{
    const char* name;
    std::optional<Value> a;        // PATH under the MSINFO key; none: no such value
    std::optional<std::string> b;  // MSINFO under the location key; none: no such key
    std::string expectedStart;     // the program whose marker must appear; empty: unavailable
    bool expectLookupB;
    std::optional<std::string> expectedAttempt;  // a start that must be tried (and fail)
};

void copyMarker(const std::string& from, const std::string& to)
{
    require(CopyFileA(from.c_str(), to.c_str(), FALSE) != 0, "copy " + to);
}

void runStartCases(sysinfo::RegistryPlatform& real, const std::string& binDir)
{
    const std::string w = binDir + "\\work";
    const std::string marker = binDir + "\\marker.exe";
    CreateDirectoryA(w.c_str(), nullptr);
    for (const char* dir :
         {"\\tool", "\\empty", "\\hidden", "\\system", "\\dir", "\\dir\\MSINFO32.EXE"})
        CreateDirectoryA((w + dir).c_str(), nullptr);
    copyMarker(marker, w + "\\marker.exe");
    copyMarker(marker, w + "\\tool\\MSINFO32.EXE");
    copyMarker(marker, w + "\\hidden\\MSINFO32.EXE");
    copyMarker(marker, w + "\\system\\MSINFO32.EXE");
    copyMarker(marker, w + "\\305419896");
    require(SetFileAttributesA((w + "\\hidden\\MSINFO32.EXE").c_str(), FILE_ATTRIBUTE_HIDDEN) != 0,
            "hide");
    require(SetFileAttributesA((w + "\\system\\MSINFO32.EXE").c_str(), FILE_ATTRIBUTE_SYSTEM) != 0,
            "system");
    require(GetFileAttributesA((w + "\\hidden\\MSINFO32.EXE").c_str()) & FILE_ATTRIBUTE_HIDDEN,
            "hidden kept");
    require(GetFileAttributesA((w + "\\system\\MSINFO32.EXE").c_str()) & FILE_ATTRIBUTE_SYSTEM,
            "system kept");
    if (std::FILE* f = std::fopen((w + "\\notes.txt").c_str(), "wb")) {
        std::fputs("not a program\r\n", f);
        std::fclose(f);
    }
    // A relative program path, as a double word gives, is taken from here.
    require(SetCurrentDirectoryA(w.c_str()) != 0, "current directory");

    const std::string programA = w + "\\marker.exe";
    const std::string toolB = w + "\\tool\\MSINFO32.EXE";
    const std::string path1024 = "C:\\" + std::string(1021, 'x');
    const std::vector<std::string> markers = {programA, toolB, w + "\\hidden\\MSINFO32.EXE",
                                              w + "\\system\\MSINFO32.EXE", w + "\\305419896"};
    const auto none = std::nullopt;

    const std::vector<StartCase> cases = {
        {"A names a program: started, B not made", text(programA), w + "\\tool", programA, false,
         none},
        {"A names no program: unavailable, B not made", text(w + "\\missing.exe"), w + "\\tool", "",
         false, w + "\\missing.exe"},
        {"A names a file that is no program", text(w + "\\notes.txt"), w + "\\tool", "", false,
         w + "\\notes.txt"},
        {"A names a folder", text(w + "\\empty"), w + "\\tool", "", false, w + "\\empty"},
        {"arguments in A are not parsed off", text(programA + " /x"), w + "\\tool", "", false,
         programA + " /x"},
        {"A quoted is no file name", text("\"" + programA + "\""), w + "\\tool", "", false,
         "\"" + programA + "\""},
        {"A missing, B directory holds the tool", none, w + "\\tool", toolB, true, none},
        {"A missing, B directory without the tool", none, w + "\\empty", "", true, none},
        {"A missing, B's tool is hidden", none, w + "\\hidden", "", true, none},
        {"A missing, B's tool is a system file", none, w + "\\system", "", true, none},
        {"A missing, B's tool is a folder", none, w + "\\dir", "", true, none},
        {"neither value", none, none, "", true, none},
        {"text without closing zero keeps every character", textWithoutZero(programA), none,
         programA, false, none},
        {"text of exactly 1024 bytes is read whole", textWithoutZero(path1024), w + "\\tool", "",
         false, path1024},
        {"text of 1025 bytes is not found", textWithoutZero(path1024 + "x"), w + "\\tool", toolB,
         true, none},
        {"other type is found empty: unavailable, B not made", Value{REG_BINARY, programA + '\0'},
         w + "\\tool", "", false, none},
        {"size 0: unavailable at once, B not made", textWithoutZero(""), w + "\\tool", "", false,
         none},
        {"double word starts its decimal number",
         Value{REG_DWORD, std::string("\x78\x56\x34\x12", 4)}, none, w + "\\305419896", false,
         none},
        {"zero inside the text: refused, not cut short", textWithoutZero(programA + '\0' + "junk"),
         w + "\\tool", "", false, none},
    };

    for (const auto& c : cases) {
        removeValue(sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo);
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, sysinfo::kKeyLocation);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, sysinfo::kKeyLocation);
        if (c.a)
            writeValue(sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo, *c.a);
        if (c.b)
            writeValue(sysinfo::kKeyLocation, sysinfo::kValueLocation, text(*c.b));
        for (const auto& m : markers)
            DeleteFileA((m + ".started").c_str());

        Recorder platform(real);
        const bool started = sysinfo::StartSysInfo(platform);

        std::string why;
        if (started != !c.expectedStart.empty())
            why = started ? "started, expected unavailable" : "unavailable, expected a start";
        else if (platform.madeLookupB() != c.expectLookupB)
            why = c.expectLookupB ? "lookup B not made" : "lookup B made";
        else if (platform.keysOpen != 0)
            why = std::to_string(platform.keysOpen) + " key(s) left open";
        else if (c.expectedAttempt && (platform.startAttempts.size() != 1 ||
                                       platform.startAttempts.front() != *c.expectedAttempt))
            why = "expected a failed start of " + printable(*c.expectedAttempt);
        else if (started && !waitForFile(c.expectedStart + ".started"))
            why = "no marker from " + c.expectedStart;
        else if (started) {
            // Started as itself, not through a command line, in a normal window.
            const std::string expected = "\"" + platform.startAttempts.back() + "\"\nshow 1\n";
            const std::string got = readFile(c.expectedStart + ".started");
            if (got != expected)
                why = "marker holds " + printable(got) + ", expected " + printable(expected);
        }
        // Let a start that should not have happened finish, so that it
        // fails this case only.
        if (started && !platform.startAttempts.empty())
            waitForFile(platform.startAttempts.back() + ".started");
        if (why.empty())
            for (const auto& m : markers)
                if (m != c.expectedStart && exists(m + ".started"))
                    why = "unexpected start of " + m;
        report(why.empty(), "StartSysInfo: " + std::string(c.name), why);
    }
}

}  // namespace

int main()
{
    try {
        const auto real = sysinfo::makeSystemRegistryPlatform();
        runReadCases(*real);
        runStartCases(*real, directoryOfThisProgram());
    } catch (const std::exception& e) {
        std::printf("FAIL   %s\n", e.what());
        ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
