// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus goes between windows under a real window manager on a virtual X server
// (tests/desktop/, the openbox fixture), which may hand it to any window when one goes.
#include "drill/drillscreen.h"
#include "info/aboutbox.h"
#include "tests/support/fakeregistry.h"
#include "tests/support/screenfixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

// How long a window manager may take on a loaded machine; passing tests take far less.
constexpr int kSettles = 30000;

class TestWindowFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { f.reset(); }
    void messageBoxGivesTheFocusBack_data();
    void messageBoxGivesTheFocusBack();

private:
    ScreenFixture f;
};

void TestWindowFocus::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    f.install();
}

void TestWindowFocus::messageBoxGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("screen");  // opened over the main menu; its box stands over it
    // A tool window, which openbox never picks itself while a normal window is open.
    QTest::newRow("About box, System Information") << screennames::kAbout;
    QTest::newRow("drill screen, not a number") << screennames::kDodawanie;
}

// When its message box closes, the window the box stood over has the focus again, straight
// away: no other window is active in between, which a reader would announce before the
// window itself (and the window twice). Enter and Escape then go to that window, not to the
// main menu opened first.
void TestWindowFocus::messageBoxGivesTheFocusBack()
{
    QFETCH(QString, screen);
    QVERIFY(f.show(screennames::kStart));
    Form* over = f.show(screen);
    QVERIFY(over);
    f.showRealMessageBox();
    f.platform = [] { return std::make_unique<FakeRegistry>(); };
    QStringList activated;  // the windows that had the focus after the box closed, in turn
    QObject watch;          // while it lasts
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
                                 kSettles);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), kSettles);
        shown = true;
        connect(qApp, &QGuiApplication::focusWindowChanged, &watch, [&](QWindow* w) {
            if (w)
                activated << w->title();
        });
        QTest::keyClick(box, Qt::Key_Return);
    });
    if (screen == screennames::kAbout)
        QTest::keyClick(control<QPushButton>(over, "cmdSysInfo"), Qt::Key_Space);
    else
        f.answer(qobject_cast<DrillScreen*>(over), QStringLiteral("ab"));
    QVERIFY(shown);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), over, kSettles);
    QCOMPARE(activated.join(u", "), over->windowHandle()->title());
    if (screen == screennames::kAbout) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!f.screens().find(screennames::kAbout), kSettles);
    }
}

QTEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
