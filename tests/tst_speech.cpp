// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told while a child plays by ear with the keys alone: the events
// each step of a game sends to assistive technology, caught as the platform's bridge would
// receive them, and heard as Orca hears them (tests/screenreader plays it with Orca itself).
#include "drill/drillscreen.h"
#include "accessibility/announcement.h"
#include "workarounds/descriptionevent.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "tests/support/screenfixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest/QTest>

namespace {

// What Orca says of its own accord: a notification as it appears, a new description of the
// focused control, and the answer box with its description as the focus arrives there (the
// answer box is where the problem and the verdict live; other controls are said by name).
struct Heard
{
    QStringList said;
    // The texts of value changes on notifications: what Qt's Windows bridge raises as UI
    // Automation's notification event, which Windows readers speak.
    QStringList noticeValues;
    QStringList notices;            // the texts of the notices that appeared
    QList<const QObject*> focus;    // every control the focus went to, in order
    QStringList order;              // "said" and "focus", as they came
    QStringList named;              // what each focus event names, a menu item by its text
    QList<QAccessible::Event> box;  // the focus, caret and selection events of a line edit
    int nameOrDescriptionChanges = 0;
    int stateChanges = 0;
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
    QObject* object = event->object();
    if (qobject_cast<QLineEdit*>(object) &&
        (event->type() == QAccessible::Focus || event->type() == QAccessible::TextCaretMoved ||
         event->type() == QAccessible::TextSelectionChanged))
        heard().box << event->type();
    switch (event->type()) {
    case QAccessible::ObjectShow:
        if (auto* notice = qobject_cast<Notice*>(object)) {
            heard().said << notice->text();
            heard().notices << notice->text();
            heard().order << QStringLiteral("said");
        }
        break;
    case QAccessible::Focus:
        heard().focus << object;
        heard().order << QStringLiteral("focus");
        // A menu's or the bar's event names its item (the interface is the item's).
        if (iface)
            heard().named << iface->text(QAccessible::Name);
        if (qobject_cast<QLineEdit*>(object) && iface)
            heard().said << iface->text(QAccessible::Description);
        break;
    case QAccessible::ValueChanged:
        if (iface && iface->role() == QAccessible::Notification)
            heard().noticeValues
                << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
    case QAccessible::DescriptionChanged:
        ++heard().nameOrDescriptionChanges;
        if (iface && object == QApplication::focusWidget() && descriptionevent::kSaidWhenFocused) {
            heard().said << iface->text(QAccessible::Description);
            heard().order << QStringLiteral("said");
        }
        break;
    case QAccessible::NameChanged:
        ++heard().nameOrDescriptionChanges;
        break;
    case QAccessible::StateChanged:
        ++heard().stateChanges;
        break;
    default:
        break;
    }
}

// The keys of one step, as a child presses them into whatever has the focus: "\n" is
// Enter, "\t" Tab, "#" the menu item "nowa"; anything else is typed.
void press(DrillScreen* s, const QString& keys)
{
    for (const QChar c : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (c == QLatin1Char('#'))
            menuItem(s, "nowa")->trigger();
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
    void theAnswerBoxSaysTheMoment_data();
    void theAnswerBoxSaysTheMoment();
    void theEndIsSaidFirstAndKept();
    void tabIntoTheAnswerBox();
    void everyMoveOnTheMenuBarIsNamed_data();
    void everyMoveOnTheMenuBarIsNamed();
    void theCommandOnTheBarRunsOnEnter();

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
    const QString askEnter = QStringLiteral("Naciśnij Enter, a dostaniesz przykład.");
    QTest::newRow("ask, the focus arriving in the answer box") << O::Addition << 28 << 75 << "\n"
                                                               << QStringList{"28 plus 75"} << 0;
    QTest::newRow("right, in the answer box all along")
        << O::Subtraction << 91 << 14 << "\n77\n"
        << QStringList{"91 minus 14", "Dobrze! Zwierzątko numer 1, jeszcze 9."} << 0;
    QTest::newRow("wrong") << O::Addition << 28 << 75 << "\n130\n"
                           << QStringList{"28 plus 75", "Źle, wynik to 103. Złych 1."} << 0;
    QTest::newRow("not a number: only the box speaks") << O::Multiplication << 6 << 7 << "\nab\n"
                                                       << QStringList{"6 razy 7"} << 1;
    QTest::newRow("then the next problem")
        << O::Division << 56 << 8 << "\n7\n\n"
        << QStringList{"56 podzielić przez 8", "Dobrze! Samolot numer 1, jeszcze 9.",
                       "56 podzielić przez 8"}
        << 0;
    QTest::newRow("a full box takes no fourth key")
        << O::Addition << 28 << 75 << "\n1039\n"
        << QStringList{"28 plus 75", "Dobrze! Serce numer 1, jeszcze 9."} << 0;
    // A stray Tab takes the focus to "sprawdź"; the digits go back into the box, which says
    // its problem as it takes them, and Enter checks them.
    QTest::newRow("a stray Tab traps no one")
        << O::Addition << 28 << 75 << "\n\t103\n"
        << QStringList{"28 plus 75", "28 plus 75", "Dobrze! Serce numer 1, jeszcze 9."} << 0;
    // Checked with "sprawdź" focused: the focus moves on, and the verdict comes as a notice.
    QTest::newRow("checked from the button")
        << O::Addition << 28 << 75 << "\n103\t\n"
        << QStringList{"28 plus 75", "Dobrze! Serce numer 1, jeszcze 9."} << 0;
    QTest::newRow("Tab into the answer box says how to get a problem")
        << O::Addition << 28 << 75 << "\t" << QStringList{askEnter} << 0;
    QTest::newRow("nowa, said where the focus is not in the answer box")
        << O::Multiplication << 6 << 7 << "#"
        << QStringList{"Nowa gra. Naciśnij Enter, a dostaniesz przykład."} << 0;
    // A new game over an open problem leaves the default with "sprawdź", disabled: Enter asks
    // for nothing then, and the line says so.
    QTest::newRow("nowa with a problem open")
        << O::Addition << 28 << 75 << "\n#"
        << QStringList{"28 plus 75", "Nowa gra. Klawiszem Tab przejdź do przycisku zadaj "
                                     "przykład i naciśnij Enter."}
        << 0;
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
    press(s, keys);
    QCOMPARE(heard().said, said);
#ifdef Q_OS_WIN
    // Each notice goes out as UI Automation's notification as well; a problem said by the
    // answer box as the focus arrives is not a notice, or a reader would say it twice.
    QCOMPARE(heard().noticeValues, heard().notices);
#else
    // Qt's Linux bridge has no use for it and would only warn.
    QVERIFY(heard().noticeValues.isEmpty());
#endif
    QCOMPARE(f.messages.size(), messages);
    // Whatever a problem was said for, the focus is in the answer box for the next keys.
    if (s->phase() == DrillPhase::ProblemOpen)
        QCOMPARE(QApplication::focusWidget(), answerBox(s));
}

void TestSpeech::theAnswerBoxSaysTheMoment_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("description");  // what where-am-I in the answer box says

    const QString sub = topic(Operation::Subtraction).name;
    const QString add = topic(Operation::Addition).name;
    // Subtraction opens in the answer box, before any problem.
    QTest::newRow("opened") << sub << ""
                            << "Naciśnij Enter, a dostaniesz przykład.";
    QTest::newRow("a problem open") << sub << "\n"
                                    << "91 minus 14";
    QTest::newRow("a letter typed, the box closed") << sub << "\nab\n"
                                                    << "91 minus 14";
    QTest::newRow("checked") << sub << "\n77\n"
                             << "Dobrze! Zwierzątko numer 1, jeszcze 9.";
    QTest::newRow("checked from the button") << add << "\n103\t\n"
                                             << "Dobrze! Serce numer 1, jeszcze 9.";
}

// Where-am-I in the answer box repeats what fits the moment: how to get a problem, the open
// problem (also after the message box), the verdict on the answer.
void TestSpeech::theAnswerBoxSaysTheMoment()
{
    QFETCH(QString, screen);
    QFETCH(QString, keys);
    QFETCH(QString, description);
    auto* s = f.show<DrillScreen>(screen);
    QVERIFY(s);
    const bool addition = s->topic().operation == Operation::Addition;
    f.random.pushProblem(s->topic().operation, addition ? 28 : 91, addition ? 75 : 14);
    press(s, keys);
    QCOMPARE(QAccessible::queryAccessibleInterface(answerBox(s))->text(QAccessible::Description),
             description);
}

// The tenth correct answer says the end first, from the answer box before hiding it moves the
// focus on; from the first blink on, the control the end left the focus on carries it for
// where-am-I, while the blinking itself says nothing, moves nothing and renames nothing; Enter
// (which does nothing in the finale) says it again from there; a new game takes it away.
void TestSpeech::theEndIsSaidFirstAndKept()
{
    auto* s = f.show<DrillScreen>(topic(Operation::Addition).name);
    QVERIFY(s);
    for (int n = 0; n < kSlotCount - 1; ++n)
        f.answer(s, n < 1 ? QStringLiteral("0") : QString());  // one wrong among them
    f.answer(s);
    f.random.pushProblem(Operation::Addition, 28, 75);
    press(s, QStringLiteral("\n"));
    blinkTimer(s)->stop();  // ticked by hand below
    heard().clear();
    press(s, QStringLiteral("103\n"));
    const QString end = QStringLiteral("Koniec gry, ocena 5. Bardzo dobrze! Dobrych 10, złych 1. "
                                       "Aby zagrać jeszcze raz, naciśnij F10 i wybierz nowa.");
    QCOMPARE(heard().said, QStringList{end});
    QCOMPARE(s->phase(), DrillPhase::Finished);
    QVERIFY(!heard().order.isEmpty());
    QCOMPARE(heard().order.constFirst(), QStringLiteral("said"));
    QWidget* holder = QApplication::focusWidget();
    QCOMPARE(holder, slotBox(s, 0));
    QCOMPARE(heard().focus.constLast(), holder);

    auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    QCOMPARE(description(holder), QString());
    heard().clear();
    for (int n = 0; n < 4; ++n)
        tick(blinkTimer(s));
    QCOMPARE(description(holder), end);
    QCOMPARE(description(slotBox(s, 1)), QString());
    QCOMPARE(QApplication::focusWidget(), holder);
    QCOMPARE(heard().said, QStringList());
    QCOMPARE(heard().focus, QList<const QObject*>());
    QCOMPARE(heard().nameOrDescriptionChanges, 0);
    QCOMPARE(heard().stateChanges, 0);

    press(s, QStringLiteral("\n"));
    QCOMPARE(heard().said, QStringList{end});
    QCOMPARE(s->phase(), DrillPhase::Finished);

    press(s, QStringLiteral("#"));
    QCOMPARE(description(holder), QString());
}

// Tab into the answer box selects its text, as QLineEdit does, but tells a reader of the focus
// first: Orca, told of the caret first, takes the box as focused and says nothing.
void TestSpeech::tabIntoTheAnswerBox()
{
    auto* s = f.show<DrillScreen>(screennames::kDodawanie);
    QVERIFY(s);
    f.random.pushProblem(Operation::Addition, 28, 75);
    press(s, QStringLiteral("\n103\n"));
    QTest::keyClick(answerBox(s), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), askButton(s));
    heard().clear();
    press(s, QStringLiteral("\t"));
    QCOMPARE(QApplication::focusWidget(), answerBox(s));
    QVERIFY(!heard().box.isEmpty());
    QCOMPARE(heard().box.constFirst(), QAccessible::Focus);
    QCOMPARE(heard().said, QStringList{"Dobrze! Serce numer 1, jeszcze 9."});
    QTRY_COMPARE(answerBox(s)->selectedText(), QStringLiteral("103"));
}

void TestSpeech::everyMoveOnTheMenuBarIsNamed_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("named");  // the last focus that the last key reports

    const QString start = screennames::kStart;
    const QString drill = screennames::kDodawanie;
    QTest::newRow("F10 names the first menu") << start << QStringList{"F10"} << "program";
    // Qt 6.4 reported the focus back on the menu picture after the menu, and Orca said that.
    QTest::newRow("Right names the next menu") << start << QStringList{"F10", "Right"} << "wybierz";
    QTest::newRow("Down then names its first item")
        << start << QStringList{"F10", "Right", "Down"} << "dodawanie";
    QTest::newRow("Right to the command on the bar")
        << start << QStringList{"F10", "Right", "Right"} << "pomoc";
    QTest::newRow("Left from it") << start << QStringList{"F10", "Right", "Right", "Left"}
                                  << "wybierz";
    QTest::newRow("Left round the end") << start << QStringList{"F10", "Left"} << "pomoc";
    QTest::newRow("a drill's second menu") << drill << QStringList{"F10", "Right"} << "Program";
    QTest::newRow("and its first item")
        << drill << QStringList{"F10", "Right", "Down"} << "informacje";
    QTest::newRow("from an item to the next menu")
        << drill << QStringList{"F10", "Down", "Right"} << "Program";
}

// Each key on the menu bar ends on a report of where it went, which a reader presents (Orca
// skips a focus report that a later one follows at once), never on a control of the window.
void TestSpeech::everyMoveOnTheMenuBarIsNamed()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, keys);
    QFETCH(QString, named);
    QVERIFY(f.show(screen));
    const QHash<QString, Qt::Key> codes{{"F10", Qt::Key_F10},
                                        {"Right", Qt::Key_Right},
                                        {"Left", Qt::Key_Left},
                                        {"Down", Qt::Key_Down}};
    for (const QString& key : std::as_const(keys)) {
        heard().clear();
        QWidget* to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::focusWidget();
        QVERIFY(to);
        QTest::keyClick(to, codes.value(key));
    }
    QVERIFY(!heard().named.isEmpty());
    QCOMPARE(heard().named.constLast(), named);
}

// Enter on the command of the bar runs it, as the click does: the help screen.
void TestSpeech::theCommandOnTheBarRunsOnEnter()
{
    QVERIFY(f.show(screennames::kStart));
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}) {
        QWidget* to = QApplication::activePopupWidget();
        QTest::keyClick(to ? to : QApplication::focusWidget(), key);
    }
    QTRY_VERIFY(f.screens().find(screennames::kHelp));
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
