// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus goes between windows under a real window manager on a virtual X server
// (tests/xserver/, the openbox fixture), which may hand it to any window when one goes.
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
    void messageBoxGivesTheFocusBack();

private:
    ScreenFixture f;
};

void TestWindowFocus::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    f.install();
}

// After "System Information Is Unavailable At This Time" the About box has the focus again,
// so that Enter and Escape close it, not the main menu opened first.
void TestWindowFocus::messageBoxGivesTheFocusBack()
{
    Form* start = f.show(screennames::kStart);
    QVERIFY(start);
    auto* about = f.show<AboutBox>(screennames::kAbout);
    QVERIFY(about);
    f.showRealMessageBox();
    f.platform = [] { return std::make_unique<FakeRegistry>(); };
    bool shown = false;
    QTimer::singleShot(0, this, [&shown] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
                                 kSettles);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), kSettles);
        shown = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(control<QPushButton>(about, "cmdSysInfo"), Qt::Key_Space);
    QVERIFY(shown);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), about, kSettles);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!f.screens().find(screennames::kAbout), kSettles);
}

QTEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
