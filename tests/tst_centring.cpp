// SPDX-License-Identifier: GPL-3.0-or-later
// Windows open centred on the screen with their frame and title bar, on a virtual X server
// (the fixtures of tests/CMakeLists.txt). ctest runs it under a window manager on a screen
// that holds every window and on one that the drill screens and the main menu are taller
// than; at 150 % with a panel; and at 300 % without a window manager
// (RACHUSKI_NO_WINDOW_MANAGER). Frames and areas are measured in the X server's own pixels,
// where Qt's rounding to logical pixels cannot hide one.
#include "windows/placement.h"
#include "tests/support/onthearea.h"
#include "tests/support/screenfixture.h"

#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>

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

bool framed()
{
    return !qEnvironmentVariableIsSet("RACHUSKI_NO_WINDOW_MANAGER");
}

// The screen, and a window's frame, as the X server has them.
placement::Screen deviceScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QHighDpiScaling::ScaleAndOrigin scale = QHighDpiScaling::scaleAndOrigin(screen);
    return {screen->handle()->availableGeometry(), scale.factor, scale.origin};
}

QMargins deviceMargins(const QWidget* window)
{
    return window->windowHandle()->handle()->frameMargins();
}

QRect deviceFrame(const QWidget* window)
{
    return window->windowHandle()->handle()->geometry().marginsAdded(deviceMargins(window));
}

// Until the window manager has framed the window, where there is one.
bool waitForFrame(const QWidget* window)
{
    return !framed() || QTest::qWaitFor([window] { return !deviceMargins(window).isNull(); });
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
    if (framed())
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
    QVERIFY(waitForFrame(form));
    const QMargins frame = deviceMargins(form);
    QVERIFY2(!framed() || frame.top() > frame.bottom(), "a title bar");
    const placement::Screen screen = deviceScreen();
    const placement::Window window{form->size(), frame, false};
    const QPoint corner = placement::centredFrame(window, screen);
    QTRY_COMPARE(form->frameGeometry().topLeft(), corner);
    const QRect whole = deviceFrame(form);
    // Where it starts; a sizable window may end a device pixel early, where the window manager
    // keeps it to the size steps Qt asks for (2 device pixels at 150 %).
    QCOMPARE(whole.topLeft(), placement::deviceFrame(corner, window, screen).topLeft());
    verifyOnTheArea(whole, screen.available);
    // So the frame's middle is the screen's, to a logical pixel, along each side that fits.
    const QPoint offset = whole.center() - screen.available.center();
    const int pixel = int(std::ceil(screen.ratio));
    QVERIFY2((whole.width() > screen.available.width() || qAbs(offset.x()) <= pixel) &&
                 (whole.height() > screen.available.height() || qAbs(offset.y()) <= pixel),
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
    QVERIFY(waitForFrame(about));
    const QPoint designed(2340 / 15, 1935 / 15);
    const placement::Screen screen = deviceScreen();
    const placement::Window window{about->size(), deviceMargins(about), false};
    if (const auto corner = placement::keptOnScreen(designed, window, screen))
        QTRY_COMPARE(about->frameGeometry().topLeft(), *corner);
    else
        QTRY_COMPARE(about->client()->mapToGlobal(QPoint(0, 0)), designed);
    verifyOnTheArea(deviceFrame(about), screen.available);
}

QTEST_MAIN(TestCentring)
#include "tst_centring.moc"
