// SPDX-License-Identifier: GPL-3.0-or-later
// The system-information launcher against a fake registry.
#include "tests/support/fakeregistry.h"
#include "info/sysinfo/sysinfo.h"

#include <QByteArray>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

const std::string kToolA = "C:\\Tools\\msinfo.exe";
const std::string kDirWithTool = "C:\\Common";
const std::string kToolB = kDirWithTool + "\\MSINFO32.EXE";
const std::string kDirWithoutTool = "C:\\Empty";

std::string bytes(const QByteArray& b)
{
    return b.toStdString();
}

QByteArray withZero(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size() + 1));  // includes the closing zero
}

QByteArray raw(std::initializer_list<unsigned char> b)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(b)), qsizetype(b.size()));
}

}  // namespace

class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void startSysInfo_data();
    void startSysInfo();
    void getKeyValue_data();
    void getKeyValue();
    void zeroSizeValueRaisesAndClosesKey();
    void systemPlatformWithoutRegistry();
};

// typeA 0 means lookup A's value is missing; a null dirB means lookup B's key is.
void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<int>("typeA");
    QTest::addColumn<QByteArray>("valueA");
    QTest::addColumn<int>("claimedSizeA");  // -1: the size stored
    QTest::addColumn<QByteArray>("dirB");
    QTest::addColumn<QByteArray>("extraFile");
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QByteArray>("expectedStart");  // empty: unavailable
    QTest::addColumn<bool>("expectLookupB");

    const QByteArray b = QByteArray::fromStdString(kDirWithTool);
    const QByteArray toolA = QByteArray::fromStdString(kToolA);
    const QByteArray toolB = QByteArray::fromStdString(kToolB);
    const QByteArray none;
    const QByteArray path1024 = "C:\\" + QByteArray(1017, 'x') + ".exe";
    const QByteArray path1025 = path1024 + 'e';

    QTest::newRow("A names a program: started, B not made")
        << 1 << withZero(kToolA) << -1 << b << none << false << toolA << false;
    QTest::newRow("A names no program: unavailable, B not made")
        << 1 << withZero("C:\\Gone\\msinfo.exe") << -1 << b << none << false << none << false;
    QTest::newRow("A missing, B directory holds the tool")
        << 0 << none << -1 << b << none << false << toolB << true;
    QTest::newRow("A missing, B directory without the tool")
        << 0 << none << -1 << QByteArray::fromStdString(kDirWithoutTool) << none << false << none
        << true;
    QTest::newRow("neither value") << 0 << none << -1 << none << none << false << none << true;
    QTest::newRow("text without closing zero keeps every character")
        << 1 << toolA << -1 << b << none << false << toolA << false;
    QTest::newRow("text of exactly 1024 bytes is read")
        << 1 << path1024 << -1 << b << path1024 << false << path1024 << false;
    QTest::newRow("text of 1025 bytes is not found")
        << 1 << path1025 << -1 << b << path1024 << false << toolB << true;
    QTest::newRow("success claiming more bytes than the buffer is not found")
        << 1 << withZero(kToolA) << 1025 << b << none << false << toolB << true;
    QTest::newRow("other type is found empty: unavailable, B not made")
        << 3 << toolA << -1 << b << none << false << none << false;
    QTest::newRow("size 0: unavailable at once, B not made")
        << 1 << QByteArray("") << -1 << b << none << false << none << false;
    QTest::newRow("double word starts its decimal number")
        << 4 << raw({0x78, 0x56, 0x34, 0x12}) << -1 << b << QByteArray("305419896") << false
        << QByteArray("305419896") << false;
    QTest::newRow("zero inside the text: refused, not cut short")
        << 1 << QByteArray::fromStdString(kToolA + '\0' + "junk") << -1 << b << none << false
        << none << false;
    QTest::newRow("start fails: unavailable, B not made")
        << 1 << withZero(kToolA) << -1 << b << none << true << none << false;
    QTest::newRow("B directory holds the tool but the start fails")
        << 0 << none << -1 << b << none << true << none << true;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(int, typeA);
    QFETCH(QByteArray, valueA);
    QFETCH(int, claimedSizeA);
    QFETCH(QByteArray, dirB);
    QFETCH(QByteArray, extraFile);
    QFETCH(bool, startFails);
    QFETCH(QByteArray, expectedStart);
    QFETCH(bool, expectLookupB);

    FakeRegistry registry;
    registry.addKey(sysinfo::kKeyMsinfo);
    if (typeA != 0) {
        FakeRegistry::Value value{std::uint32_t(typeA), bytes(valueA), {}};
        if (claimedSizeA >= 0)
            value.claimedSize = std::uint32_t(claimedSizeA);
        registry.setValue(sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo, value);
    }
    if (!dirB.isNull())
        registry.setValue(sysinfo::kKeyLocation, sysinfo::kValueLocation,
                          {sysinfo::kTypeText, bytes(dirB) + '\0', {}});
    registry.files = {kToolA, kToolB};
    if (!extraFile.isEmpty())
        registry.files.insert(bytes(extraFile));
    registry.startFails = startFails;

    const bool started = sysinfo::StartSysInfo(registry);

    QCOMPARE(started, !expectedStart.isEmpty());
    if (started) {
        QCOMPARE(registry.startAttempts.size(), std::size_t(1));
        QCOMPARE(QByteArray::fromStdString(registry.startAttempts.front()), expectedStart);
    }
    QCOMPARE(QByteArray::fromStdString(registry.openedKeys.front()),
             QByteArray(sysinfo::kKeyMsinfo));
    const bool lookupB = std::find(registry.openedKeys.begin(), registry.openedKeys.end(),
                                   std::string(sysinfo::kKeyLocation)) != registry.openedKeys.end();
    QCOMPARE(lookupB, expectLookupB);
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));
    QCOMPARE(registry.badCalls, 0);
}

void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<int>("type");  // 0: no such value
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("keyValIn");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("keyValOut");

    QTest::newRow("text replaces KeyVal, closing zero dropped")
        << 1 << QByteArray("abc", 4) << QByteArray("old") << true << QByteArray("abc");
    QTest::newRow("text of a lone zero is empty")
        << 1 << QByteArray("", 1) << QByteArray() << true << QByteArray();
    QTest::newRow("double word, highest byte set")
        << 4 << raw({0x78, 0x56, 0x34, 0x12}) << QByteArray() << true << QByteArray("305419896");
    QTest::newRow("double word, zero highest byte dropped")
        << 4 << raw({0x34, 0x12, 0x00, 0x00}) << QByteArray() << true << QByteArray("4660");
    QTest::newRow("double word of all ones is unsigned")
        << 4 << raw({0xFF, 0xFF, 0xFF, 0xFF}) << QByteArray() << true << QByteArray("4294967295");
    QTest::newRow("eight bytes still a number")
        << 4 << raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) << QByteArray() << true
        << QByteArray("18446744073709551615");
    QTest::newRow("nine bytes stay text")
        << 4 << raw({1, 2, 3, 4, 5, 6, 7, 8, 0xA9}) << QByteArray() << true
        << QByteArray("&hA90807060504030201");
    QTest::newRow("double word of a lone zero stays text")
        << 4 << QByteArray("", 1) << QByteArray() << true << QByteArray("&h");
    QTest::newRow("other type leaves KeyVal")
        << 3 << QByteArray("xyz") << QByteArray("keep") << true << QByteArray("keep");
    QTest::newRow("missing value empties KeyVal")
        << 0 << QByteArray() << QByteArray("keep") << false << QByteArray();
}

void TestSysInfo::getKeyValue()
{
    QFETCH(int, type);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, keyValIn);
    QFETCH(bool, found);
    QFETCH(QByteArray, keyValOut);

    FakeRegistry registry;
    registry.addKey("K");
    if (type != 0)
        registry.setValue("K", "V", {std::uint32_t(type), bytes(stored), {}});

    std::string keyVal = bytes(keyValIn);
    QCOMPARE(sysinfo::GetKeyValue(registry, sysinfo::kLocalMachine, "K", "V", keyVal), found);
    QCOMPARE(QByteArray::fromStdString(keyVal), keyValOut);
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));
    QCOMPARE(registry.badCalls, 0);
}

// A value of no bytes is an error for StartSysInfo to catch, not a
// value found empty; the key must not stay open behind it.
void TestSysInfo::zeroSizeValueRaisesAndClosesKey()
{
    FakeRegistry registry;
    registry.setValue("K", "V", {sysinfo::kTypeText, std::string(), {}});
    std::string keyVal;
    QVERIFY_THROWS_EXCEPTION(
        sysinfo::SysInfoError,
        sysinfo::GetKeyValue(registry, sysinfo::kLocalMachine, "K", "V", keyVal));
    QCOMPARE(registry.keysLeftOpen(), std::size_t(0));
}

// Without a registry the button can only end in the message.
void TestSysInfo::systemPlatformWithoutRegistry()
{
#ifdef _WIN32
    QSKIP("this system has a registry");
#else
    const auto platform = sysinfo::makeSystemRegistryPlatform();
    QVERIFY(!sysinfo::StartSysInfo(*platform));
#endif
}

QTEST_APPLESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
