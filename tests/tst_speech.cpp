// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told while a child plays by ear with the keys alone: the events
// each step of a game sends to assistive technology, caught as the platform's bridge would
// receive them.
#include "drill/drillscreen.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "tests/support/screenfixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest/QTest>

namespace {

// The events a reader presents of their own accord: a notification appearing, the focus
// moving, a name or description changing.
struct Heard
{
    QStringList notices;  // the names of notifications as they appear
    // The texts of value changes on notifications: what Qt's Windows bridge raises as UI
    // Automation's notification event, which Windows readers speak.
    QStringList noticeValues;
    QList<const QObject*> focus;
    int nameOrDescriptionChanges = 0;
    void clear() { *this = {}; }
};

Heard& heard()
{
    static Heard h;
    return h;
}

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::ObjectShow:
        if (iface && iface->role() == QAccessible::Notification)
            heard().notices << iface->text(QAccessible::Name);
        break;
    case QAccessible::Focus:
        heard().focus << event->object();
        break;
    case QAccessible::ValueChanged:
        if (iface && iface->role() == QAccessible::Notification)
            heard().noticeValues
                << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        ++heard().nameOrDescriptionChanges;
        break;
    default:
        break;
    }
}

// The keys of one step, as a child presses them into whatever has the focus: "\n" is
// Enter, "\t" Tab; anything else is typed.
void press(const QString& keys)
{
    for (const QChar c : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClicks(focus, QString(c));
    }
}

}  // namespace

Q_DECLARE_METATYPE(Operation)

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        f.install();
        // As when a reader has connected: only then does Qt hand events on. The offscreen
        // platform has no bridge to say so; Qt's own accessibility tests set it the same way.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
    }
    void cleanup() { f.reset(); }

    void eachStepIsSaidOnce_data();
    void eachStepIsSaidOnce();
    void finaleSaysTheGradeThenStaysQuiet();

private:
    ScreenFixture f;
};

void TestSpeech::eachStepIsSaidOnce_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("keys");  // pressed after the screen opens
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("messages");  // message boxes shown

    using O = Operation;
    QTest::newRow("ask") << O::Addition << 28 << 75 << "\n" << QStringList{"28 plus 75"} << 0;
    QTest::newRow("right") << O::Subtraction << 91 << 14 << "\n77\n"
                           << QStringList{"91 minus 14", "Dobrze, brawo! Dobrych: 1"} << 0;
    QTest::newRow("wrong") << O::Addition << 28 << 75 << "\n130\n"
                           << QStringList{"28 plus 75", "Źle, 28 plus 75 to 103. Złych: 1"} << 0;
    QTest::newRow("not a number: only the box speaks")
        << O::Multiplication << 6 << 7 << "\nab\n" << QStringList{"6 razy 7"} << 1;
    QTest::newRow("then the next problem")
        << O::Division << 56 << 8 << "\n7\n\n"
        << QStringList{"56 podzielić przez 8", "Dobrze, brawo! Dobrych: 1",
                       "56 podzielić przez 8"}
        << 0;
    QTest::newRow("a full box takes no fourth key")
        << O::Addition << 28 << 75 << "\n1039\n"
        << QStringList{"28 plus 75", "Dobrze, brawo! Dobrych: 1"} << 0;
}

void TestSpeech::eachStepIsSaidOnce()
{
    QFETCH(Operation, operation);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, keys);
    QFETCH(QStringList, said);
    QFETCH(int, messages);

    auto* s = f.show<DrillScreen>(topic(operation).name);
    QVERIFY(s);
    // Problems beyond the first are the same one again.
    for (int n = 0; n < 3; ++n)
        f.random.pushProblem(operation, x, y);
    heard().clear();
    press(keys);
    QCOMPARE(heard().notices, said);
#ifdef Q_OS_WIN
    QCOMPARE(heard().noticeValues, said);
#else
    // Qt's Linux bridge has no use for it and would only warn.
    QVERIFY(heard().noticeValues.isEmpty());
#endif
    QCOMPARE(f.messages.size(), messages);
    // The problem is said where the focus stands: in the answer box, for the next keys.
    if (!said.isEmpty())
        QCOMPARE(QApplication::focusWidget(), s->Text1);
}

void TestSpeech::finaleSaysTheGradeThenStaysQuiet()
{
    auto* s = f.show<DrillScreen>(topic(Operation::Addition).name);
    QVERIFY(s);
    for (int n = 0; n < kSlotCount - 1; ++n)
        f.answer(s);
    f.random.pushProblem(Operation::Addition, 28, 75);
    press(QStringLiteral("\n"));
    heard().clear();
    press(QStringLiteral("103\n"));
    QCOMPARE(heard().notices,
             QStringList{QStringLiteral("Dobrze, brawo! Dobrych: 10. Koniec. Świetnie! 6")});
    QCOMPARE(s->phase(), DrillPhase::Finished);

    // The focus has left the hidden answer box once, for one control, and stays there while
    // "KONIEC" and the slots blink: nothing more is said, nothing is renamed.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(focus->isVisible());
    heard().clear();
    for (int tick = 0; tick < 4; ++tick)
        s->Timer1_Timer();
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(heard().notices, QStringList());
    QCOMPARE(heard().focus, QList<const QObject*>());
    QCOMPARE(heard().nameOrDescriptionChanges, 0);
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
