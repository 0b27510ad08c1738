// SPDX-License-Identifier: GPL-3.0-or-later
// The system-information launcher over the real Windows registry, file
// test and program start. The Windows build's ctest runs it under Wine,
// after writing the values of kRegAddKey with the system's own "reg add"
// (tests/windows/sysinfo_registry.sh).
//
// Usage: sysinfo_wine.exe   (marker.exe must lie beside it; drive C: is written to)
// Prints one line per case and "N passed, M failed"; exits 1 on a failure.
#include "info/sysinfo/sysinfo.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Written by tests/windows/sysinfo_registry.sh with reg add; see there for the values.
constexpr const char* kRegAddKey = "SOFTWARE\\RachuskiSysinfoTest\\RegAdd";
// Written here, where the exact byte count or the characters matter.
constexpr const char* kOwnKey = "SOFTWARE\\RachuskiSysinfoTest\\Own";
// Where the start cases work, named by the variable RACHUSKI_WORK for the
// expandable values. On drive C:, whose root the launcher must never fall
// back to.
constexpr const char* kWork = "C:\\work";

// Counts shared by every case through report; main adds one failure when setup throws, and its
// exit status comes from the failed count.
int passed = 0;
int failed = 0;

// Prints one PASS or FAIL line per case and flushes at once, so each line is out before a later
// case waits on a started program or setup throws.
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

// The table is written in UTF-8; the system is given UTF-16.
sysinfo::Text u16(const std::string& text)
{
    // An empty text returns at once. Otherwise the first call only measures (no output buffer) and
    // the second fills exactly that many UTF-16 units. The explicit length means no closing zero
    // is added and a zero inside, as in "ab\0cd", passes through.
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return sysinfo::Text(out.begin(), out.end());
}

// Mirror of u16: the Text's 16-bit units are read as wchar_t, which is 16 bits on Windows. It is
// measured first, then filled; the explicit length again keeps zero characters inside.
std::string utf8(const sysinfo::Text& text)
{
    if (text.empty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// The same UTF-16 units as a std::wstring, for the Win32 calls the test makes itself.
std::wstring w16(const std::string& text)
{
    const sysinfo::Text t = u16(text);
    return std::wstring(t.begin(), t.end());
}

// Shows a text with its zero bytes and lets long ones end in their length.
std::string printable(const std::string& text)
{
    // Each zero byte becomes the two characters \0. A result over 80 characters keeps its first 40
    // and the byte count of the original; the 512-character path of the start cases prints as its
    // first 40 characters, then "...(512 bytes)".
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
    // Holds only a reference: the real layer must outlive each Recorder, which is made anew for
    // every case.
    explicit Recorder(sysinfo::RegistryPlatform& real) : real_(real) {}

    // Every subkey asked for, in order, whether the open succeeded or not; madeLookupB searches
    // these.
    std::vector<sysinfo::Text> openedKeys;
    std::vector<std::string> startAttempts;  // UTF-8
    std::vector<std::uint32_t> accessAsked;
    // Successful opens minus successful closes. A case fails unless this is back to zero when the
    // launcher returns.
    int keysOpen = 0;

    // The key and the rights are noted before the call goes on, so a failed open is recorded too;
    // only a successful one counts as open.
    long RegOpenKeyExW(std::int32_t root, const sysinfo::Text& subKey, std::uint32_t options,
                       std::uint32_t samDesired, sysinfo::KeyHandle* result) override
    {
        openedKeys.push_back(subKey);
        accessAsked.push_back(samDesired);
        const long rc = real_.RegOpenKeyExW(root, subKey, options, samDesired, result);
        if (rc == sysinfo::kSuccess)
            ++keysOpen;
        return rc;
    }
    long RegQueryValueExW(sysinfo::KeyHandle key, const sysinfo::Text& valueName,
                          std::uint32_t* reserved, std::uint32_t* type, unsigned char* data,
                          std::uint32_t* size) override
    {
        return real_.RegQueryValueExW(key, valueName, reserved, type, data, size);
    }
    // Only a close that succeeds brings the count down.
    long RegCloseKey(sysinfo::KeyHandle key) override
    {
        const long rc = real_.RegCloseKey(key);
        if (rc == sysinfo::kSuccess)
            --keysOpen;
        return rc;
    }
    std::optional<sysinfo::Text> expandEnvironment(const sysinfo::Text& text) override
    {
        return real_.expandEnvironment(text);
    }
    bool isOrdinaryFile(const sysinfo::Text& path) override { return real_.isOrdinaryFile(path); }
    // Noted before the real start, so a start that fails still shows up among the attempts.
    bool startProgram(const sysinfo::Text& path) override
    {
        startAttempts.push_back(utf8(path));
        return real_.startProgram(path);
    }

    // True as soon as the location key was asked for at all, even when that key did not exist.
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

// Any setup step that fails throws; main catches it, counts one failure and runs no further cases.
void require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("setting up: " + what + " (error " +
                                 std::to_string(GetLastError()) + ")");
}

// A registry value as handed to RegSetValueExW: its type and exactly the bytes to store.
struct Value
{
    DWORD type;
    std::string bytes;  // as stored: texts in UTF-16, lowest byte first
};

// Two bytes per UTF-16 unit, low byte first: "ab" gives 'a', 0, 'b', 0.
std::string utf16Bytes(const std::string& s)
{
    std::string bytes;
    for (const char16_t c : u16(s)) {
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
    }
    return bytes;
}

// Two zero bytes close the text: "abc" is stored as 8 bytes.
Value text(const std::string& s, DWORD type = REG_SZ)
{
    return {type, utf16Bytes(s) + std::string(2, '\0')};  // with its closing zero
}

// No closing zero: "abc" is stored as 6 bytes and "" as a value of size zero.
Value textWithoutZero(const std::string& s)
{
    return {REG_SZ, utf16Bytes(s)};
}

// The four bytes in memory order, lowest first on Windows: 0x1234 is stored as 34 12 00 00.
Value dword(DWORD number)
{
    return {REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number)};
}

// Creates the key if needed, asking only for the right to set values.
void writeValue(const std::string& key, const std::string& name, const Value& value)
{
    HKEY handle = nullptr;
    require(RegCreateKeyExW(HKEY_LOCAL_MACHINE, w16(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &handle, nullptr) == ERROR_SUCCESS,
            "create key " + key);
    // For a text whose count leaves out a closing zero that follows it in
    // memory, the system counts that zero in. A character other than zero
    // after the data keeps the count exactly as given.
    const std::string guarded = value.bytes + "\x01\x01";
    // Only the first value.bytes.size() bytes are stored; the two 0x01 bytes after them are never
    // part of the value.
    const LONG rc = RegSetValueExW(handle, w16(name).c_str(), 0, value.type,
                                   reinterpret_cast<const BYTE*>(guarded.data()),
                                   static_cast<DWORD>(value.bytes.size()));
    // The key is closed before the result is checked, so a failing write leaves no handle open.
    RegCloseKey(handle);
    require(rc == ERROR_SUCCESS, "set value " + name);
}

// Does nothing when the key or the value is missing, so each start case can clear before writing.
void removeValue(const std::string& key, const std::string& name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, w16(key).c_str(), 0, KEY_SET_VALUE, &handle) ==
        ERROR_SUCCESS) {
        RegDeleteValueW(handle, w16(name).c_str());
        RegCloseKey(handle);
    }
}

// A path that fills the whole buffer may be cut off, so it counts as a failure. The result is
// everything before the last backslash, where marker.exe must lie.
std::string directoryOfThisProgram()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    require(length > 0 && length < MAX_PATH, "own path");
    std::string dir = utf8(sysinfo::Text(path, path + length));
    return dir.substr(0, dir.find_last_of('\\'));
}

// INVALID_FILE_ATTRIBUTES when the path does not exist.
DWORD attributes(const std::string& path)
{
    return GetFileAttributesW(w16(path).c_str());
}

bool exists(const std::string& path)
{
    return attributes(path) != INVALID_FILE_ATTRIBUTES;
}

// Binary mode, so the marker's "\n" line ends come back as written. A file that cannot be opened
// reads as empty.
std::string readFile(const std::string& path)
{
    std::string content;
    if (std::FILE* f = _wfopen(w16(path).c_str(), L"rb")) {
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            content.append(buffer, n);
        std::fclose(f);
    }
    return content;
}

// Content up to its first zero, in binary mode, so "\r\n" stays as given.
void writeFile(const std::string& path, const char* content)
{
    std::FILE* f = _wfopen(w16(path).c_str(), L"wb");
    require(f != nullptr, "write " + path);
    std::fputs(content, f);
    std::fclose(f);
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

// keyValIn is KeyVal before the call and keyValOut after it. "keep" in both means the call must
// leave KeyVal alone.
struct ReadCase
{
    const char* name;
    std::string key;
    std::string value;
    Read expected;
    std::string keyValIn;
    std::string keyValOut;
};

// Writes its own values first, then runs each case with a fresh Recorder. It checks the result,
// then KeyVal (unless the call raised), then that no key was left open, and reports the first
// difference.
void runReadCases(sysinfo::RegistryPlatform& real)
{
    // Byte counts: "abc" without a zero is 6 bytes, 512 'b' are 1024 bytes and 513 are 1026. The
    // cases expect the 1024 bytes to be read and the 1026 not to be found.
    writeValue(kOwnKey, "NoZero", textWithoutZero("abc"));
    writeValue(kOwnKey, "ZeroInside", textWithoutZero(std::string("ab\0cd", 5)));
    writeValue(kOwnKey, "NoBytes", textWithoutZero(""));
    writeValue(kOwnKey, "Exact1024", textWithoutZero(std::string(512, 'b')));
    writeValue(kOwnKey, "Exact1026", textWithoutZero(std::string(513, 'b')));
    // Both are stored with their closing zero; the expandable one names one variable main sets and
    // one that no code here sets.
    writeValue(kOwnKey, "Polish", text("C:\\rachuśki\\zażółć.exe"));
    writeValue(kOwnKey, "Expandable", text("%RACHUSKI_WORK%\\tool;%RACHUSKI_NONE%", REG_EXPAND_SZ));

    // For reg add's 1024-byte text, 511 'a' are 1022 bytes plus the 2-byte zero, and KeyVal holds
    // the 511 letters. Double words come back as decimal: 0x1234 is 4660.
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
         std::string(511, 'a')},
        {"reg add: 1026 bytes are not found", kRegAddKey, "Text1026", Read::NotFound, "keep", ""},
        {"reg add: expandable text is expanded", kRegAddKey, "Expandable", Read::Found, "keep",
         "C:\\work\\marker.exe"},
        {"missing value is not found", kRegAddKey, "Nothing", Read::NotFound, "keep", ""},
        {"missing key is not found", std::string(kRegAddKey) + "\\Nothing", "Text", Read::NotFound,
         "keep", ""},
        {"text without closing zero keeps every character", kOwnKey, "NoZero", Read::Found, "keep",
         "abc"},
        {"zero inside a text is kept", kOwnKey, "ZeroInside", Read::Found, "keep",
         std::string("ab\0cd", 5)},
        {"text of no bytes raises", kOwnKey, "NoBytes", Read::Raises, "keep", ""},
        {"1024 bytes without a zero are read", kOwnKey, "Exact1024", Read::Found, "keep",
         std::string(512, 'b')},
        {"1026 bytes without a zero are not found", kOwnKey, "Exact1026", Read::NotFound, "keep",
         ""},
        {"Polish letters are read exactly", kOwnKey, "Polish", Read::Found, "",
         "C:\\rachuśki\\zażółć.exe"},
        {"expandable text: set variables expanded, unknown ones kept", kOwnKey, "Expandable",
         Read::Found, "", "C:\\work\\tool;%RACHUSKI_NONE%"},
    };

    for (const auto& c : cases) {
        Recorder platform(real);
        // KeyVal starts from keyValIn, so a call that never writes it leaves, for example, "keep".
        sysinfo::Text keyVal = u16(c.keyValIn);
        Read got;
        // Only SysInfoError counts as Raises; any other exception ends all cases through main.
        try {
            got = sysinfo::GetKeyValue(platform, sysinfo::kLocalMachine, u16(c.key), u16(c.value),
                                       keyVal)
                      ? Read::Found
                      : Read::NotFound;
        } catch (const sysinfo::SysInfoError&) {
            got = Read::Raises;
        }
        std::string why;
        // The enum prints as its number: Found 0, NotFound 1, Raises 2.
        if (got != c.expected)
            why = "result " + std::to_string(int(got)) + ", expected " +
                  std::to_string(int(c.expected));
        else if (got != Read::Raises && utf8(keyVal) != c.keyValOut)
            why = "KeyVal " + printable(utf8(keyVal)) + ", expected " + printable(c.keyValOut);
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
    std::optional<Value> a;     // PATH under the MSINFO key; none: no such value
    std::optional<Value> b;     // MSINFO under the location key; none: no such key
    std::string expectedStart;  // the program whose marker must appear; empty: unavailable
    // Whether the location key must be asked for; checked in every case, also when nothing starts.
    bool expectLookupB;
    std::optional<std::string> expectedAttempt;  // a start that must be tried (and fail)
};

// An existing target is overwritten, so a second run on the same drive still sets up.
void copyMarker(const std::string& from, const std::string& to)
{
    require(CopyFileW(w16(from).c_str(), w16(to).c_str(), FALSE) != 0, "copy " + to);
}

// A script that leaves a marker as the programs do, should anything run it.
void writeScript(const std::string& path)
{
    // A one-line batch file that writes "ran" to the path's .started file; if a shell ran it, its
    // marker would fail the case as an unexpected start.
    writeFile(path, ("@echo ran> \"" + path + ".started\"\r\n").c_str());
}

// Builds a tree under C:\work holding copies of marker.exe under every name the launcher might
// start, next to decoys. Then each case resets both registry values, deletes every marker, calls
// StartSysInfo and checks the outcome.
void runStartCases(sysinfo::RegistryPlatform& real, const std::string& binDir)
{
    const std::string w = kWork;
    const std::string marker = binDir + "\\marker.exe";
    CreateDirectoryW(w16(w).c_str(), nullptr);
    // "\dir\MSINFO32.EXE" is a folder bearing the tool's name. "\4660" is 0x1234 in decimal, for
    // the B double-word case.
    for (const char* dir : {"\\tool", "\\empty", "\\hidden", "\\system", "\\dir",
                            "\\dir\\MSINFO32.EXE", "\\rachuski", "\\rachuśki", "\\4660"})
        CreateDirectoryW(w16(w + dir).c_str(), nullptr);
    // A tool at the drive root, so that a fallback to it from an empty or non-text folder would
    // leave a marker there.
    const std::string rootTool = "C:\\MSINFO32.EXE";
    copyMarker(marker, rootTool);
    copyMarker(marker, w + "\\marker.exe");
    copyMarker(marker, w + "\\tool\\MSINFO32.EXE");
    copyMarker(marker, w + "\\hidden\\MSINFO32.EXE");
    copyMarker(marker, w + "\\system\\MSINFO32.EXE");
    // 0x12345678 in decimal, as a file in the current folder: an A double word taken as a relative
    // program path would start it.
    copyMarker(marker, w + "\\305419896");
    copyMarker(marker, w + "\\4660\\MSINFO32.EXE");
    for (const char* dir : {"\\rachuski", "\\rachuśki"}) {
        copyMarker(marker, w + dir + "\\marker.exe");
        copyMarker(marker, w + dir + "\\MSINFO32.EXE");
    }
    // Both attributes are set and then read back, so the hidden and system cases really test those
    // attributes.
    require(SetFileAttributesW(w16(w + "\\hidden\\MSINFO32.EXE").c_str(), FILE_ATTRIBUTE_HIDDEN) !=
                0,
            "hide");
    require(SetFileAttributesW(w16(w + "\\system\\MSINFO32.EXE").c_str(), FILE_ATTRIBUTE_SYSTEM) !=
                0,
            "system");
    require(attributes(w + "\\hidden\\MSINFO32.EXE") & FILE_ATTRIBUTE_HIDDEN, "hidden kept");
    require(attributes(w + "\\system\\MSINFO32.EXE") & FILE_ATTRIBUTE_SYSTEM, "system kept");
    writeFile(w + "\\notes.txt", "not a program\r\n");
    writeScript(w + "\\run.bat");
    writeScript(w + "\\run.cmd");
    // A script under a program's name: the system must refuse it, not hand
    // it to the shell.
    writeScript(w + "\\script.exe");
    // A relative program path, as a double word gives, would be taken from here.
    require(SetCurrentDirectoryW(w16(w).c_str()) != 0, "current directory");

    const std::string programA = w + "\\marker.exe";
    const std::string toolB = w + "\\tool\\MSINFO32.EXE";
    const std::string polishA = w + "\\rachuśki\\marker.exe";
    const std::string polishB = w + "\\rachuśki\\MSINFO32.EXE";
    // "C:\" plus 505 letters plus ".exe" is 512 characters, 1024 bytes without a zero; one more
    // letter makes 1026. No such file exists, so the first case's start must be tried and fail.
    const std::string path1024 = "C:\\" + std::string(505, 'x') + ".exe";
    // Every file that could leave a .started marker; all are deleted before each case and checked
    // after it.
    const std::vector<std::string> markers = {
        programA,
        toolB,
        rootTool,
        polishA,
        polishB,
        w + "\\rachuski\\marker.exe",
        w + "\\rachuski\\MSINFO32.EXE",
        w + "\\hidden\\MSINFO32.EXE",
        w + "\\system\\MSINFO32.EXE",
        w + "\\305419896",
        w + "\\4660\\MSINFO32.EXE",
        w + "\\run.bat",
        w + "\\run.cmd",
        w + "\\script.exe",
    };
    const auto none = std::nullopt;
    // Most A cases also give B a folder holding the tool, so a lookup B that should not be made
    // would start toolB.
    const Value bTool = text(w + "\\tool");

    const std::vector<StartCase> cases = {
        {"A names a program: started, B not made", text(programA), bTool, programA, false, none},
        {"A names no program: unavailable, B not made", text(w + "\\missing.exe"), bTool, "", false,
         w + "\\missing.exe"},
        {"A names a file that is no program: not started", text(w + "\\notes.txt"), bTool, "",
         false, none},
        {"A names a folder: not started", text(w + "\\empty"), bTool, "", false, none},
        {"arguments in A are not parsed off", text(programA + " /x"), bTool, "", false, none},
        {"A quoted is no file name", text("\"" + programA + "\""), bTool, "", false, none},
        {"A missing, B directory holds the tool", none, bTool, toolB, true, none},
        {"A missing, B directory without the tool", none, text(w + "\\empty"), "", true, none},
        {"A missing, B's tool is hidden", none, text(w + "\\hidden"), "", true, none},
        {"A missing, B's tool is a system file", none, text(w + "\\system"), "", true, none},
        {"A missing, B's tool is a folder", none, text(w + "\\dir"), "", true, none},
        {"neither value", none, none, "", true, none},
        {"text without closing zero keeps every character", textWithoutZero(programA), none,
         programA, false, none},
        {"text of exactly 1024 bytes is read whole", textWithoutZero(path1024), bTool, "", false,
         path1024},
        {"text of 1026 bytes is not found", textWithoutZero(path1024 + "x"), bTool, toolB, true,
         none},
        {"other type is found empty: unavailable, B not made", Value{REG_BINARY, programA + '\0'},
         bTool, "", false, none},
        {"size 0: unavailable at once, B not made", textWithoutZero(""), bTool, "", false, none},
        // Only a program file, never through the command shell.
        {"A names a batch file: not run", text(w + "\\run.bat"), bTool, "", false, none},
        {"A names a command script: not run", text(w + "\\run.cmd"), bTool, "", false, none},
        {"A names a script called .exe: the start fails", text(w + "\\script.exe"), bTool, "",
         false, w + "\\script.exe"},
        // An empty or non-text folder is no folder.
        {"B empty text: not the tool at the drive root", none, text(""), "", true, none},
        {"B of another type: not the tool at the drive root", none,
         Value{REG_BINARY, std::string("\x01", 1)}, "", true, none},
        {"B double word: not the tool in a numbered folder", none, dword(0x1234), "", true, none},
        // Only absolute paths.
        {"A relative: not taken from the current folder", text("marker.exe"), bTool, "", false,
         none},
        {"A from the current drive's root: not started", text("\\work\\marker.exe"), bTool, "",
         false, none},
        {"A relative to the drive's current folder: not started", text("C:marker.exe"), bTool, "",
         false, none},
        {"A double word: its number is no program", dword(0x12345678), none, "", false, none},
        {"B relative folder: not searched", none, text("tool"), "", true, none},
        // Wide characters: the path exactly, no best-fit letter.
        {"A with Polish letters starts exactly that program", text(polishA), bTool, polishA, false,
         none},
        {"B with Polish letters starts the tool there", none, text(w + "\\rachuśki"), polishB, true,
         none},
        // Expandable texts are expanded, plain ones are not.
        {"A expandable: variables expanded", text("%RACHUSKI_WORK%\\marker.exe", REG_EXPAND_SZ),
         bTool, programA, false, none},
        {"B expandable: variables expanded", none, text("%RACHUSKI_WORK%\\tool", REG_EXPAND_SZ),
         toolB, true, none},
        {"A plain text with a variable: not expanded", text("%RACHUSKI_WORK%\\marker.exe"), bTool,
         "", false, none},
        // A path is read up to its first zero character.
        {"zero inside A: the program up to it starts", textWithoutZero(programA + '\0' + "junk"),
         bTool, programA, false, none},
        {"zero opening A: empty path, unavailable, B not made",
         text(std::string(1, '\0') + programA), bTool, "", false, none},
        {"zero inside B: the tool in the folder up to it", none,
         textWithoutZero(w + "\\tool" + '\0' + "junk"), toolB, true, none},
    };

    for (const auto& c : cases) {
        // Clears A and every trace of the location key, so no value from the previous case
        // remains.
        removeValue(utf8(sysinfo::kKeyMsinfo), utf8(sysinfo::kValueMsinfo));
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, reinterpret_cast<const wchar_t*>(sysinfo::kKeyLocation));
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, reinterpret_cast<const wchar_t*>(sysinfo::kKeyLocation));
        if (c.a)
            writeValue(utf8(sysinfo::kKeyMsinfo), utf8(sysinfo::kValueMsinfo), *c.a);
        if (c.b)
            writeValue(utf8(sysinfo::kKeyLocation), utf8(sysinfo::kValueLocation), *c.b);
        // Only markers of this case's starts can remain.
        for (const auto& m : markers)
            DeleteFileW(w16(m + ".started").c_str());

        Recorder platform(real);
        const bool started = sysinfo::StartSysInfo(platform);

        std::string why;
        // Checked in order: start or not, lookup B, open keys, rights asked, the start tried, then
        // the marker and its content. The first difference is the reason.
        if (started != !c.expectedStart.empty())
            why = started ? "started, expected unavailable" : "unavailable, expected a start";
        else if (platform.madeLookupB() != c.expectLookupB)
            why = c.expectLookupB ? "lookup B not made" : "lookup B made";
        else if (platform.keysOpen != 0)
            why = std::to_string(platform.keysOpen) + " key(s) left open";
        else if (std::any_of(platform.accessAsked.begin(), platform.accessAsked.end(),
                             [](std::uint32_t asked) { return (asked & ~DWORD(KEY_READ)) != 0; }))
            // A standard user may only read below HKEY_LOCAL_MACHINE\SOFTWARE.
            why = "a key opened with rights beyond reading";
        else if (c.expectedAttempt && (platform.startAttempts.size() != 1 ||
                                       platform.startAttempts.front() != *c.expectedAttempt))
            why = "expected a failed start of " + printable(*c.expectedAttempt);
        else if (!c.expectedAttempt && !started && !platform.startAttempts.empty())
            why = "tried to start " + printable(platform.startAttempts.front());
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
        if (!platform.startAttempts.empty())
            for (const auto& m : markers)
                if (platform.startAttempts.back() == m)
                    waitForFile(m + ".started");
        // Only when nothing else failed: any marker but the expected one means another program
        // ran.
        if (why.empty())
            for (const auto& m : markers)
                if (m != c.expectedStart && exists(m + ".started"))
                    why = "unexpected start of " + m;
        report(why.empty(), "StartSysInfo: " + std::string(c.name), why);
    }
}

}  // namespace

// Sets the variable, then runs the read cases before the start cases. A setup exception counts
// once and skips what is left; the exit status is 1 on any failure.
int main()
{
    try {
        // Set in this process, whose environment the real layer expands from:
        // "%RACHUSKI_WORK%\tool" becomes "C:\work\tool".
        require(SetEnvironmentVariableW(L"RACHUSKI_WORK", w16(kWork).c_str()) != 0, "variable");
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
