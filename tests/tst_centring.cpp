// SPDX-License-Identifier: GPL-3.0-or-later
// Windows open centred on the screen with their frame and title bar, under a real window
// manager on a virtual X server (tests/wm/with-openbox.sh).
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
    void aboutBoxKeepsItsPlace();

private:
    ScreenFixture f;
};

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
    QCOMPARE(form->frameGeometry().size(), form->size().grownBy(frame));
    // So the frame's middle is the screen's, to a pixel where a size is odd.
    const QPoint offset = form->frameGeometry().center() - available.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2 off").arg(offset.x()).arg(offset.y())));
}

// The About box is not centred: its client area opens at 2340, 1935 twips.
void TestCentring::aboutBoxKeepsItsPlace()
{
    Form* about = f.show(QStringLiteral("frmAbout"));
    QVERIFY(about);
    QTRY_VERIFY(!about->windowHandle()->frameMargins().isNull());
    QTRY_COMPARE(about->client()->mapToGlobal(QPoint(0, 0)), QPoint(2340 / 15, 1935 / 15));
}

QTEST_MAIN(TestCentring)
#include "tst_centring.moc"
