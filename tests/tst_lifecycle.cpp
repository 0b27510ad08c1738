// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing screens leaves nothing behind, and a closed screen leaves the register
// at once.
#include "widgets/label.h"
#include "tests/support/screenfixture.h"
#include "menu/startscreen.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Windows that exist, shown or not: a leaked or half-closed screen stays in this count.
int liveTopLevels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(QApplication::topLevelWidgets().size());
}

int runningTimers()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QTimer* t : w->findChildren<QTimer*>())
            n += t->isActive() ? 1 : 0;
    return n;
}

}  // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void openAndCloseManyTimes_data();
    void openAndCloseManyTimes();
    void endDuringFinales();
    void tileRightAfterClose();

private:
    ScreenFixture f;
};

void TestLifecycle::openAndCloseManyTimes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("finale");  // close while the finale blinks
    QTest::addColumn<bool>("byMenu");  // "powrót do menu" rather than the close box
    for (const QString& name : screennames::drills()) {
        QTest::addRow("%s closed while waiting", qPrintable(name)) << name << false << false;
        QTest::addRow("%s, powrót do menu in the finale", qPrintable(name)) << name << true << true;
        QTest::addRow("%s, close box in the finale", qPrintable(name)) << name << true << false;
    }
    QTest::newRow("pomoc") << "pomoc" << false << false;
    QTest::newRow("frmAbout") << "frmAbout" << false << false;
}

void TestLifecycle::openAndCloseManyTimes()
{
    QFETCH(QString, screen);
    QFETCH(bool, finale);
    QFETCH(bool, byMenu);
    QVERIFY(f.show("start"));
    const int windows = liveTopLevels();
    const int timers = runningTimers();

    for (int round = 0; round < 40; ++round) {
        Form* form = f.screens().show(screen);
        QVERIFY(form);
        QPointer<Form> gone(form);
        QPointer<QTimer> timer;
        if (auto* s = qobject_cast<DrillScreen*>(form)) {
            // A reopened screen starts a new game with nothing running.
            QCOMPARE(s->state().i, qint16(0));
            QCOMPARE(s->state().k, qint64(0));
            QVERIFY(!blinkTimer(s)->isActive());
            timer = blinkTimer(s);
            if (finale) {
                f.bringTo(s, DrillPhase::Finished);
                QVERIFY(blinkTimer(s)->isActive());
                tick(blinkTimer(s));
            }
            if (byMenu)
                menuItem(s, "powrot")->trigger();
            else
                s->close();
        } else {
            form->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!gone, "a closed screen still exists");
        QVERIFY2(!timer, "the finale timer outlived its screen");
    }
    QCOMPARE(liveTopLevels(), windows);
    QCOMPARE(runningTimers(), timers);
    QCOMPARE(f.screens().openScreens().size(), 1);
    QCOMPARE(f.quits, 0);
}

// "zakończ" while several finales blink: every window and every timer goes.
void TestLifecycle::endDuringFinales()
{
    const int before = liveTopLevels();
    QVERIFY(f.show("start"));
    QList<QPointer<QTimer>> timers;
    for (const QString& name : screennames::drills()) {
        auto* s = f.show<DrillScreen>(name);
        QVERIFY(s);
        f.bringTo(s, DrillPhase::Finished);
        QVERIFY(blinkTimer(s)->isActive());
        timers << QPointer<QTimer>(blinkTimer(s));
    }
    QVERIFY(f.show("pomoc"));
    QVERIFY(f.show("frmAbout"));
    menuItem(qobject_cast<DrillScreen*>(f.screens().find("mnozenie")), "zak")->trigger();
    QCOMPARE(f.quits, 1);
    QCOMPARE(runningTimers(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(liveTopLevels(), before);
    for (const QPointer<QTimer>& t : timers)
        QVERIFY(!t);
}

// A screen leaves the register when it accepts its close, not when it is deleted later: a
// tile clicked in the same moment opens the screen afresh instead of raising the one that
// goes, and the child is not left without the screen.
void TestLifecycle::tileRightAfterClose()
{
    auto* menu = f.show<StartScreen>("start");
    auto* s = f.show<DrillScreen>("dodawanie");
    QVERIFY(menu && s);
    QPointer<DrillScreen> dying(s);
    menuItem(s, "powrot")->trigger();
    QCOMPARE(f.screens().find("dodawanie"), nullptr);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      control<Label>(menu, "Label2")
                          ->mapTo(menu, control<Label>(menu, "Label2")->rect().center()));
    Form* fresh = f.screens().find("dodawanie");
    QVERIFY(fresh);
    QVERIFY(fresh != s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dying);
    QCOMPARE(f.screens().find("dodawanie"), fresh);
    QVERIFY(fresh->isVisible());
    QCOMPARE(f.screens().openScreens().size(), 2);
    QCOMPARE(f.quits, 0);
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
