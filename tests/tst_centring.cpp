// SPDX-License-Identifier: GPL-3.0-or-later
// Windows open centred on the screen with their frame and title bar, under a real window
// manager on a virtual X server (the openbox fixtures of tests/CMakeLists.txt). ctest runs it
// on a screen that holds every window, and on one that the drill screens and the main menu
// are taller than.
#include "forms/placement.h"
#include "tests/support/screenfixture.h"

#include <QScreen>
#include <QWindow>

class TestCentring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { f.reset(); }

    void wholeWindowIsCentred_data();
    void wholeWindowIsCentred();
    void aboutBoxKeepsItsPlace_data();
    void aboutBoxKeepsItsPlace();

private:
    ScreenFixture f;
};

namespace {

// Along each side the frame either lies on the available area, or, larger than the area,
// starts at its start: the title bar and the menu bar are always on the screen.
void verifyOnTheArea(const QRect& frame, const QRect& available)
{
    const QString where = QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width())
                              .arg(frame.height()).arg(available.x()).arg(available.y())
                              .arg(available.width()).arg(available.height());
    if (frame.width() <= available.width())
        QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(),
                 qPrintable(where));
    else
        QVERIFY2(frame.left() == available.left(), qPrintable(where));
    if (frame.height() <= available.height())
        QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
                 qPrintable(where));
    else
        QVERIFY2(frame.top() == available.top(), qPrintable(where));
}

}  // namespace

// The window manager may still be starting: wait until it frames a window.
void TestCentring::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    f.install();
    QWidget probe;
    probe.resize(100, 100);
    probe.show();
    QTRY_VERIFY_WITH_TIMEOUT(!probe.windowHandle()->frameMargins().isNull(), 10000);
}

void TestCentring::wholeWindowIsCentred_data()
{
    QTest::addColumn<QStringList>("screens");  // shown in this order; the last is checked
    for (const char* name : {"start", "dodawanie", "odejmowanie", "mnozenie", "dzielenie", "pomoc"})
        QTest::newRow(name) << QStringList{QString::fromLatin1(name)};
    // With a framed window open, its frame stands in for the new window's own at first.
    QTest::newRow("dodawanie after start") << QStringList{"start", "dodawanie"};
    QTest::newRow("pomoc after mnozenie") << QStringList{"mnozenie", "pomoc"};
}

void TestCentring::wholeWindowIsCentred()
{
    QFETCH(QStringList, screens);
    Form* form = nullptr;
    for (const QString& screen : std::as_const(screens)) {
        form = f.show(screen);
        QVERIFY(form);
    }
    const QWindow* handle = form->windowHandle();
    QTRY_VERIFY(!handle->frameMargins().isNull());
    const QMargins frame = handle->frameMargins();
    QVERIFY2(frame.top() > frame.bottom(), "a title bar");
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(form->frameGeometry().topLeft(),
                 placement::centredFrame(form->size(), frame, available));
    const QRect whole = form->frameGeometry();
    QCOMPARE(whole.size(), form->size().grownBy(frame));
    verifyOnTheArea(whole, available);
    // So the frame's middle is the screen's, to a pixel where a size is odd, along each side
    // that fits.
    const QPoint offset = whole.center() - available.center();
    QVERIFY2((whole.width() > available.width() || qAbs(offset.x()) <= 1) &&
                 (whole.height() > available.height() || qAbs(offset.y()) <= 1),
             qPrintable(QStringLiteral("%1, %2 off").arg(offset.x()).arg(offset.y())));
}

// The About box is not centred: its client area opens at 2340, 1935 twips, where the screen
// holds it there; elsewhere it moves onto the screen.
void TestCentring::aboutBoxKeepsItsPlace_data()
{
    QTest::addColumn<QStringList>("before");  // screens shown before it
    QTest::newRow("alone") << QStringList{};
    // The main menu's frame stands in for the box's own at first.
    QTest::newRow("after start") << QStringList{"start"};
}

void TestCentring::aboutBoxKeepsItsPlace()
{
    QFETCH(QStringList, before);
    for (const QString& screen : std::as_const(before))
        QVERIFY(f.show(screen));
    Form* about = f.show(QStringLiteral("frmAbout"));
    QVERIFY(about);
    const QWindow* handle = about->windowHandle();
    QTRY_VERIFY(!handle->frameMargins().isNull());
    const QMargins frame = handle->frameMargins();
    const QPoint designed(2340 / 15, 1935 / 15);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect there(designed - QPoint(frame.left(), frame.top()), about->size().grownBy(frame));
    if (available.contains(there)) {
        QTRY_COMPARE(about->client()->mapToGlobal(QPoint(0, 0)), designed);
    } else {
        QTRY_COMPARE(about->frameGeometry().topLeft(), placement::keptOnScreen(there, available));
        verifyOnTheArea(about->frameGeometry(), available);
    }
}

QTEST_MAIN(TestCentring)
#include "tst_centring.moc"
