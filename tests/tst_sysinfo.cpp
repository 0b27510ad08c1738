// SPDX-License-Identifier: GPL-3.0-or-later
// The system-information launcher against a fake registry.
#include "tests/support/fakeregistry.h"
#include "info/sysinfo/sysinfo.h"

#include <QByteArray>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>

namespace {

// kToolA and kToolB are the two files every startSysInfo row puts in the fake's file set. So
// lookup A naming kToolA, or lookup B pointing at kDirWithTool, is enough for a start.
// kDirWithoutTool is a folder where no tool file exists.
const QString kToolA = "C:\\Tools\\msinfo.exe";
const QString kDirWithTool = "C:\\Common";
const QString kToolB = kDirWithTool + "\\MSINFO32.EXE";
const QString kDirWithoutTool = "C:\\Empty";

// toStdString copies by length, so zero bytes inside the value reach FakeRegistry::Value intact.
std::string bytes(const QByteArray& b)
{
    return b.toStdString();
}

// Spells out bytes one by one, zeros included, for the double-word rows, where a string literal
// would stop at the first zero.
QByteArray raw(std::initializer_list<unsigned char> b)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(b)), qsizetype(b.size()));
}

// Variables of the fake system's environment, for expandable values.
const std::map<sysinfo::Text, sysinfo::Text> kEnvironment = {{u"TOOLS", u"C:\\Tools"},
                                                             {u"COMMON", u"C:\\Common"}};

// The sysinfo functions take UTF-16 Text. shown() converts back so that a failing QCOMPARE prints
// readable paths.
sysinfo::Text path(const QString& text)
{
    return text.toStdU16String();
}

QString shown(const sysinfo::Text& text)
{
    return QString::fromStdU16String(text);
}

// A text value as the registry stores it, with or without its closing zero.
QByteArray sz(const QString& text)
{
    // storedText appends the closing zero by default. szWithoutZero passes false, for rows that
    // must see exactly the characters stored and nothing after them.
    return QByteArray::fromStdString(FakeRegistry::storedText(path(text)));
}

QByteArray szWithoutZero(const QString& text)
{
    return QByteArray::fromStdString(FakeRegistry::storedText(path(text), false));
}

// A path of exactly as many characters as the value buffer holds.
QString longestPath()
{
    // The value buffer holds kValueBufferSize / 2 UTF-16 characters. The drive takes 3 of them and
    // ".exe" takes 4, so the x's fill the rest. Stored without its zero, the path fills the buffer
    // exactly.
    return "C:\\" + QString(int(sysinfo::kValueBufferSize / 2) - 7, 'x') + ".exe";
}

}  // namespace

// Each test builds its own FakeRegistry, so nothing carries over between rows or tests.
class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void startSysInfo_data();
    void startSysInfo();
    void readsAsStandardUser();
    // getKeyValue checks a single lookup on its own; startSysInfo checks the whole launcher, with
    // both lookups and the start.
    void getKeyValue_data();
    void getKeyValue();
    void lookupErrorsCloseKey_data();
    void lookupErrorsCloseKey();
    void systemPlatformWithoutRegistry();
};

// A null value means lookup A's value, or lookup B's key, is missing.
void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<int>("typeA");
    QTest::addColumn<QByteArray>("valueA");
    // Lets a row make the fake report a size other than the bytes it holds.
    QTest::addColumn<int>("claimedSizeA");  // -1: the size stored
    QTest::addColumn<int>("typeB");
    QTest::addColumn<QByteArray>("valueB");
    // Added beside the two tools, so a refused path really exists. The row then shows the path was
    // refused for its form, not because the file was missing.
    QTest::addColumn<QStringList>("extraFiles");
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QString>("expectedStart");  // empty: unavailable
    // Whether the launcher opened kKeyLocation at all.
    QTest::addColumn<bool>("expectLookupB");

    // The rows use these local names; the numbers are the ones the comments name.
    constexpr int text = sysinfo::kTypeText;
    constexpr int expandable = 2;  // REG_EXPAND_SZ
    constexpr int binary = 3;      // REG_BINARY
    constexpr int dword = sysinfo::kTypeDoubleWord;
    const QByteArray b = sz(kDirWithTool);
    const QString toolA = kToolA;
    const QString toolB = kToolB;
    // A null array means the value is not stored at all. QByteArray("") is not null: it stores a
    // value of zero bytes.
    const QByteArray none;
    // An empty expectedStart means nothing starts and the launcher reports the tool as
    // unavailable.
    const QString message;
    const QStringList noFiles;
    const QString full = longestPath();
    const QByteArray dwordBytes = raw({0x78, 0x56, 0x34, 0x12});  // 305419896

    // A found file ends the search: the location key is never opened.
    QTest::newRow("A names a program: started, B not made")
        << text << sz(toolA) << -1 << text << b << noFiles << false << toolA << false;
    QTest::newRow("A names no program: unavailable, B not made")
        << text << sz("C:\\Gone\\msinfo.exe") << -1 << text << b << noFiles << false << message
        << false;
    // With A missing, the launcher looks in B's folder for "\\MSINFO32.EXE", which is kToolB.
    QTest::newRow("A missing, B directory holds the tool")
        << 0 << none << -1 << text << b << noFiles << false << toolB << true;
    QTest::newRow("A missing, B directory without the tool")
        << 0 << none << -1 << text << sz(kDirWithoutTool) << noFiles << false << message << true;
    QTest::newRow("neither value")
        << 0 << none << -1 << text << none << noFiles << false << message << true;
    QTest::newRow("text without closing zero keeps every character")
        << text << szWithoutZero(toolA) << -1 << text << b << noFiles << false << toolA << false;
    QTest::newRow("text filling the buffer is read")
        << text << szWithoutZero(full) << -1 << text << b << QStringList{full} << false << full
        << false;
    // One character too many makes lookup A count as not found, so the search falls through to B
    // and starts kToolB.
    QTest::newRow("text one character longer is not found")
        << text << szWithoutZero(full + 'e') << -1 << text << b << QStringList{full} << false
        << toolB << true;
    // The data fits, but a claimed size past the buffer is enough to treat A as not found.
    QTest::newRow("success claiming more bytes than the buffer is not found")
        << text << sz(toolA) << int(sysinfo::kValueBufferSize) + 1 << text << b << noFiles << false
        << toolB << true;
    // A value found empty differs from one not found: empty stops the search and never reaches B.
    QTest::newRow("other type is found empty: unavailable, B not made")
        << binary << szWithoutZero(toolA) << -1 << text << b << noFiles << false << message
        << false;
    // A stored value of zero bytes, not a missing one.
    QTest::newRow("size 0: unavailable at once, B not made")
        << text << QByteArray("") << -1 << text << b << noFiles << false << message << false;
    // A failed start after A is found does not fall back to B.
    QTest::newRow("start fails: unavailable, B not made")
        << text << sz(toolA) << -1 << text << b << noFiles << true << message << false;
    QTest::newRow("B directory holds the tool but the start fails")
        << 0 << none << -1 << text << b << noFiles << true << message << true;

    // Only a program file runs, never a script through the command shell.
    QTest::newRow("A names a batch file: not run")
        << text << sz("C:\\Tools\\run.bat") << -1 << text << b << QStringList{"C:\\Tools\\run.bat"}
        << false << message << false;
    // extraFiles holds each script, so the file exists and only its kind keeps it from running.
    QTest::newRow("A names a command script: not run")
        << text << sz("C:\\Tools\\run.cmd") << -1 << text << b << QStringList{"C:\\Tools\\run.cmd"}
        << false << message << false;
    QTest::newRow("A names a .com program: not run")
        << text << sz("C:\\Tools\\run.com") << -1 << text << b << QStringList{"C:\\Tools\\run.com"}
        << false << message << false;
    // The name ends in ".exe", yet the colon after ".bat" names a stream of the batch file.
    // Judging the ending alone would start it.
    QTest::newRow("A names a stream of a batch file: not run")
        << text << sz("C:\\Tools\\run.bat:x.exe") << -1 << text << b
        << QStringList{"C:\\Tools\\run.bat:x.exe"} << false << message << false;
    // The extension is matched regardless of case.
    QTest::newRow("A's .EXE in capitals starts")
        << text << sz("C:\\Tools\\MSINFO.EXE") << -1 << text << b
        << QStringList{"C:\\Tools\\MSINFO.EXE"} << false << "C:\\Tools\\MSINFO.EXE" << false;

    // An empty or non-text folder is no folder: nothing at the drive's root.
    QTest::newRow("B empty text: no tool at the drive root")
        << 0 << none << -1 << text << sz("") << QStringList{"\\MSINFO32.EXE"} << false << message
        << true;
    // "\\MSINFO32.EXE" exists at the root, so treating the binary bytes as an empty folder would
    // start it and fail the row.
    QTest::newRow("B of another type: no tool at the drive root")
        << 0 << none << -1 << binary << szWithoutZero("C:\\Common") << QStringList{"\\MSINFO32.EXE"}
        << false << message << true;
    // A file named after the decimal number exists, so formatting the double word as a folder
    // would be caught.
    QTest::newRow("B double word: no tool in a numbered folder")
        << 0 << none << -1 << dword << dwordBytes << QStringList{"305419896\\MSINFO32.EXE"} << false
        << message << true;

    // Only absolute paths: nothing is taken from the current folder or drive.
    QTest::newRow("A relative: not started from the current folder")
        << text << sz("msinfo.exe") << -1 << text << b << QStringList{"msinfo.exe"} << false
        << message << false;
    QTest::newRow("A from the current drive's root: not started")
        << text << sz("\\Tools\\msinfo.exe") << -1 << text << b
        << QStringList{"\\Tools\\msinfo.exe"} << false << message << false;
    QTest::newRow("A relative to a drive's current folder: not started")
        << text << sz("C:msinfo.exe") << -1 << text << b << QStringList{"C:msinfo.exe"} << false
        << message << false;
    // The number's decimal text exists as a file, so the row shows the type alone rules it out.
    QTest::newRow("A double word: its number is no program")
        << dword << dwordBytes << -1 << text << b << QStringList{"305419896"} << false << message
        << false;
    QTest::newRow("A on a network share starts")
        << text << sz("\\\\server\\share\\msinfo.exe") << -1 << text << b
        << QStringList{"\\\\server\\share\\msinfo.exe"} << false << "\\\\server\\share\\msinfo.exe"
        << false;
    // The "\\\\?\\" prefix is refused even though the file exists under that exact name.
    QTest::newRow("A in the device namespace: not started")
        << text << sz("\\\\?\\C:\\Tools\\msinfo.exe") << -1 << text << b
        << QStringList{"\\\\?\\C:\\Tools\\msinfo.exe"} << false << message << false;
    // The same path without the accent also exists. Starting that file instead would fail the row.
    QTest::newRow("A with Polish letters starts exactly that program")
        << text << sz("C:\\rachuśki\\msinfo.exe") << -1 << text << b
        << QStringList{"C:\\rachuski\\msinfo.exe", "C:\\rachuśki\\msinfo.exe"} << false
        << "C:\\rachuśki\\msinfo.exe" << false;
    QTest::newRow("A with forward slashes starts")
        << text << sz("C:/Tools/msinfo.exe") << -1 << text << b
        << QStringList{"C:/Tools/msinfo.exe"} << false << "C:/Tools/msinfo.exe" << false;
    QTest::newRow("B relative folder: not searched")
        << 0 << none << -1 << text << sz("Common") << QStringList{"Common\\MSINFO32.EXE"} << false
        << message << true;

    // Expandable texts name their variables; plain texts are taken as they are.
    QTest::newRow("A expandable: variables expanded")
        << expandable << sz("%TOOLS%\\msinfo.exe") << -1 << text << b << noFiles << false << toolA
        << false;
    // Unknown variables stay as written, percent signs included, and that exact path must exist.
    QTest::newRow("A expandable with an unknown variable keeps it")
        << expandable << sz("C:\\%NOPE%\\msinfo.exe") << -1 << text << b
        << QStringList{"C:\\%NOPE%\\msinfo.exe"} << false << "C:\\%NOPE%\\msinfo.exe" << false;
    // A plain text value is never expanded, even when it names a known variable.
    QTest::newRow("A plain text keeps its percent signs")
        << text << sz("C:\\%TOOLS%\\msinfo.exe") << -1 << text << b
        << QStringList{"C:\\%TOOLS%\\msinfo.exe"} << false << "C:\\%TOOLS%\\msinfo.exe" << false;
    QTest::newRow("B expandable folder")
        << 0 << none << -1 << expandable << sz("%COMMON%") << noFiles << false << toolB << true;

    // The system reads a path up to its first zero character.
    QTest::newRow("zero inside A: the program up to it starts")
        << text << szWithoutZero(toolA + QChar(0) + "junk") << -1 << text << b << noFiles << false
        << toolA << false;
    // A zero first leaves an empty path. An empty A still counts as found, so B is not tried.
    QTest::newRow("zero opening A: empty path, unavailable, B not made")
        << text << sz(QChar(0) + toolA) << -1 << text << b << noFiles << false << message << false;
    QTest::newRow("zero inside B: the folder up to it")
        << 0 << none << -1 << text << szWithoutZero(kDirWithTool + QChar(0) + "junk") << noFiles
        << false << toolB << true;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(int, typeA);
    QFETCH(QByteArray, valueA);
    QFETCH(int, claimedSizeA);
    QFETCH(int, typeB);
    QFETCH(QByteArray, valueB);
    QFETCH(QStringList, extraFiles);
    QFETCH(bool, startFails);
    QFETCH(QString, expectedStart);
    QFETCH(bool, expectLookupB);

    FakeRegistry registry;
    registry.addKey(sysinfo::kKeyMsinfo);
    // Lookup A's key is always added. A null valueA leaves only its value out, while
    // QByteArray("") still stores an empty value.
    if (!valueA.isNull()) {
        // The third member is set only when the row claims a size; -1 leaves the fake reporting
        // the bytes stored.
        FakeRegistry::Value value{std::uint32_t(typeA), bytes(valueA), {}};
        if (claimedSizeA >= 0)
            value.claimedSize = std::uint32_t(claimedSizeA);
        registry.setValue(sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo, value);
    }
    // B's key gets no addKey, and setValue alone brings it into being. So a null valueB leaves the
    // whole location key missing.
    if (!valueB.isNull())
        registry.setValue(sysinfo::kKeyLocation, sysinfo::kValueLocation,
                          {std::uint32_t(typeB), bytes(valueB), {}});
    // Assigning, not inserting, keeps files from earlier rows out.
    registry.files = {path(kToolA), path(kToolB)};
    for (const QString& file : extraFiles)
        registry.files.insert(path(file));
    // Lets the expandable rows resolve %TOOLS% and %COMMON%.
    registry.environment = kEnvironment;
    registry.startFails = startFails;

    const bool started = sysinfo::StartSysInfo(registry);

    // The launcher reports success exactly when a start was expected.
    QCOMPARE(started, !expectedStart.isEmpty());
    if (started) {
        // Exactly one attempt, with the expected path: no retries and no second candidate.
        QCOMPARE(registry.startAttempts.size(), std::size_t(1));
        QCOMPARE(shown(registry.startAttempts.front()), expectedStart);
    }
    // Lookup A's key is opened first in every row, even when B is the one that succeeds.
    QCOMPARE(shown(registry.openedKeys.front()), shown(sysinfo::kKeyMsinfo));
    // Lookup B counts as made if its key appears anywhere among the keys opened.
    const bool lookupB = std::find(registry.openedKeys.begin(), registry.openedKeys.end(),
                                   sysinfo::kKeyLocation) != registry.openedKeys.end();
    QCOMPARE(lookupB, expectLookupB);
    // Every key opened is closed again, on the error paths too.
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));
    QCOMPARE(registry.badCalls, 0);
}

// A standard user may only read below HKEY_LOCAL_MACHINE\SOFTWARE: asking
// for more than that is refused, and the tool would never be found.
void TestSysInfo::readsAsStandardUser()
{
    FakeRegistry registry;
    // The fake refuses any open that asks for more than read access.
    registry.grantedAccess = FakeRegistry::kReadAccess;
    registry.setValue(sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo,
                      {sysinfo::kTypeText, bytes(sz(kToolA)), {}});
    registry.files = {path(kToolA), path(kToolB)};
    QVERIFY(sysinfo::StartSysInfo(registry));
    QCOMPARE(registry.startAttempts, std::vector<sysinfo::Text>{path(kToolA)});

    // A second registry holds only B, so the fallback path is checked under the same read-only
    // access.
    FakeRegistry onlyB;
    onlyB.grantedAccess = FakeRegistry::kReadAccess;
    onlyB.setValue(sysinfo::kKeyLocation, sysinfo::kValueLocation,
                   {sysinfo::kTypeText, bytes(sz(kDirWithTool)), {}});
    onlyB.files = {path(kToolB)};
    QVERIFY(sysinfo::StartSysInfo(onlyB));
    QCOMPARE(onlyB.startAttempts, std::vector<sysinfo::Text>{path(kToolB)});
}

void TestSysInfo::getKeyValue_data()
{
    // The remaining type numbers are the ones named in startSysInfo_data: 1 text, 2 expandable, 3
    // other, 4 double word.
    QTest::addColumn<int>("type");  // 0: no such value
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("keyValIn");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("keyValOut");

    QTest::newRow("text replaces KeyVal, closing zero dropped")
        << 1 << sz("abc") << "old" << true << "abc";
    QTest::newRow("text of a lone zero is empty") << 1 << sz("") << QString() << true << QString();
    QTest::newRow("text keeps every character exactly")
        << 1 << sz("C:\\rachuśki\\😀.exe") << QString() << true << "C:\\rachuśki\\😀.exe";
    // Five bytes make two UTF-16 characters plus one leftover byte, which is dropped.
    QTest::newRow("text of an odd byte count drops the lone byte")
        << 1 << szWithoutZero("ab") + 'c' << QString() << true << "ab";
    QTest::newRow("text of one byte is empty")
        << 1 << QByteArray("c") << "old" << true << QString();
    QTest::newRow("zero inside a text is kept")
        << 1 << szWithoutZero(QString("ab") + QChar(0) + "cd") << QString() << true
        << QString("ab") + QChar(0) + "cd";
    QTest::newRow("expandable text replaces KeyVal expanded")
        << 2 << sz("%TOOLS%\\%NOPE%\\x%") << "old" << true << "C:\\Tools\\%NOPE%\\x%";
    QTest::newRow("expandable text is expanded up to its first zero")
        << 2 << szWithoutZero(QString("%TOOLS%") + QChar(0) + "%COMMON%") << QString() << true
        << "C:\\Tools";
    QTest::newRow("double word, highest byte set")
        << 4 << raw({0x78, 0x56, 0x34, 0x12}) << QString() << true << "305419896";
    // Read little-endian: the trailing zero bytes are the high ones and add nothing.
    QTest::newRow("double word, zero highest byte dropped")
        << 4 << raw({0x34, 0x12, 0x00, 0x00}) << QString() << true << "4660";
    QTest::newRow("double word of all ones is unsigned")
        << 4 << raw({0xFF, 0xFF, 0xFF, 0xFF}) << QString() << true << "4294967295";
    QTest::newRow("eight bytes still a number")
        << 4 << raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) << QString() << true
        << "18446744073709551615";
    // Past eight bytes the value is shown as "&h" followed by the bytes in hex, last byte first.
    QTest::newRow("nine bytes stay text")
        << 4 << raw({1, 2, 3, 4, 5, 6, 7, 8, 0xA9}) << QString() << true << "&hA90807060504030201";
    // A single zero byte is too short for a number and leaves only the prefix.
    QTest::newRow("double word of a lone zero stays text")
        << 4 << QByteArray("", 1) << QString() << true << "&h";
    // Found, but KeyVal keeps its earlier text.
    QTest::newRow("other type leaves KeyVal") << 3 << QByteArray("xyz") << "keep" << true << "keep";
    // A missing value returns false and also clears KeyVal.
    QTest::newRow("missing value empties KeyVal")
        << 0 << QByteArray() << "keep" << false << QString();
}

void TestSysInfo::getKeyValue()
{
    QFETCH(int, type);
    QFETCH(QByteArray, stored);
    QFETCH(QString, keyValIn);
    QFETCH(bool, found);
    QFETCH(QString, keyValOut);

    FakeRegistry registry;
    registry.addKey(u"K");
    // Type 0 stores nothing, so the lookup finds key "K" without the value.
    if (type != 0)
        registry.setValue(u"K", u"V", {std::uint32_t(type), bytes(stored), {}});
    registry.environment = kEnvironment;

    // Seeded from the row, so each row can tell whether KeyVal was replaced, kept or cleared.
    sysinfo::Text keyVal = path(keyValIn);
    QCOMPARE(sysinfo::GetKeyValue(registry, sysinfo::kLocalMachine, u"K", u"V", keyVal), found);
    QCOMPARE(shown(keyVal), keyValOut);
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));
    QCOMPARE(registry.badCalls, 0);
}

// A value of no bytes, or one the system cannot expand, is an error for
// StartSysInfo to catch, not a value found empty; the key must not stay open
// behind it.
void TestSysInfo::lookupErrorsCloseKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("stored");
    // A text value of zero bytes, which the data comment above calls an error.
    QTest::newRow("text of no bytes") << 1 << QByteArray("");
    // With expandFails set, the fake's expansion fails for this value.
    QTest::newRow("expandable text the system cannot expand") << 2 << sz("%TOOLS%\\x.exe");
}

void TestSysInfo::lookupErrorsCloseKey()
{
    QFETCH(int, type);
    QFETCH(QByteArray, stored);
    FakeRegistry registry;
    // Only the expandable row depends on this; the zero-byte row fails without it.
    registry.expandFails = true;
    registry.setValue(u"K", u"V", {std::uint32_t(type), bytes(stored), {}});
    sysinfo::Text keyVal;
    QVERIFY_THROWS_EXCEPTION(
        sysinfo::SysInfoError,
        sysinfo::GetKeyValue(registry, sysinfo::kLocalMachine, u"K", u"V", keyVal));
    // The key opened before the throw has been closed.
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));

    // Found by lookup A, the error ends in the message without lookup B.
    registry.setValue(sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo,
                      {std::uint32_t(type), bytes(stored), {}});
    // The tool is reachable through B, so a false result proves the launcher stopped at A's error
    // instead of going on.
    registry.setValue(sysinfo::kKeyLocation, sysinfo::kValueLocation,
                      {sysinfo::kTypeText, bytes(sz(kDirWithTool)), {}});
    registry.files = {path(kToolB)};
    // The error ends in false with no start attempted.
    QVERIFY(!sysinfo::StartSysInfo(registry));
    QVERIFY(registry.startAttempts.empty());
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));
}

// Without a registry the button can only end in the message.
void TestSysInfo::systemPlatformWithoutRegistry()
{
#ifdef _WIN32
    // The test only makes sense where the system has no registry.
    QSKIP("this system has a registry");
#else
    // The platform for a system with no registry can never find the tool, so the launcher returns
    // false.
    const auto platform = sysinfo::makeSystemRegistryPlatform();
    QVERIFY(!sysinfo::StartSysInfo(*platform));
#endif
}

// No QApplication is built; these tests use no widgets or events.
QTEST_APPLESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
