// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on every screen, walked through the accessibility interfaces,
// and what assistive technology can do with it: press, focus and set text on every control.
#include "workarounds/bridgeguard.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "tests/support/accessiblemenus.h"
#include "tests/support/readoutsigns.h"
#include "tests/support/screennames.h"
#include "tests/support/screenfixture.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "menu/startscreen.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTimer>

#include <limits>

namespace {

struct Seen
{
    QAccessible::Role role;
    QString name;
    QString description;
};

// Every interface below `iface`, by its object's name.
void walk(QAccessibleInterface* iface, QHash<QString, Seen>& seen)
{
    for (int n = 0; n < iface->childCount(); ++n) {
        QAccessibleInterface* child = iface->child(n);
        if (!child)
            continue;
        if (child->object() && !child->object()->objectName().isEmpty())
            seen.insert(child->object()->objectName(),
                        {child->role(), child->text(QAccessible::Name),
                         child->text(QAccessible::Description)});
        walk(child, seen);
    }
}

// Every interface below `iface`, by its object: widgets, menus and menu items.
void walkObjects(QAccessibleInterface* iface, QHash<const QObject*, Seen>& seen)
{
    for (int n = 0; n < iface->childCount(); ++n) {
        QAccessibleInterface* child = iface->child(n);
        if (!child)
            continue;
        if (child->object() && !seen.contains(child->object()))
            seen.insert(child->object(), {child->role(), child->text(QAccessible::Name),
                                          child->text(QAccessible::Description)});
        walkObjects(child, seen);
    }
}

// What a control shows: its text without the access-key "&" ("&&" shows one "&").
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

QHash<QString, Seen> walkWindow(QWidget* window)
{
    QHash<QString, Seen> seen;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return seen;
    seen.insert(QString(), {iface->role(), iface->text(QAccessible::Name),
                            iface->text(QAccessible::Description)});
    walk(iface, seen);
    return seen;
}

// A button pressed through accessibility stays down until its animated click lands; then it
// acts (or its gate refuses it).
bool clicksLanded()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isDown())
                return false;
    return true;
}

// Everything assistive technology can do to one control: every action it offers (press,
// focus, ...) and, on a text box, setting the value, inserting and replacing text.
void pressEverything(QWidget* w, const QString& text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return;
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        for (const QString& action : actions->actionNames())
            actions->doAction(action);
    if (iface->role() == QAccessible::EditableText) {
        iface->setText(QAccessible::Value, text);
        if (QAccessibleEditableTextInterface* edit = iface->editableTextInterface()) {
            edit->insertText(0, text);
            edit->replaceText(0, 1, text);
        }
    }
}

// Presses every item of every menu of the window through the accessibility interface
// (a menu's interface lists its items), and the commands on the menu bar itself.
void pressEveryMenuItem(Form* form)
{
    for (QAccessibleInterface* item : accessibleMenuItems(form))
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What a child could see change on every open screen, as text, so that a difference shows
// itself. Leaves out what the finale's blinking changes.
QString programState(ScreenFixture& f)
{
    QString out = QStringLiteral("quits %1, ended %2\n").arg(f.quits).arg(f.screens().hasEnded());
    for (Form* form : f.screens().openScreens()) {
        out += QStringLiteral("%1 shown %2").arg(form->objectName()).arg(form->isVisible());
        if (auto* s = qobject_cast<DrillScreen*>(form)) {
            const DrillState& st = s->state();
            QString row;
            for (PictureBox* slot : progressRow(s))
                row += slot->picture().isNull() ? QLatin1Char('.') : QLatin1Char('*');
            out +=
                QStringLiteral(": phase %1 i %2 k %3 problem %4 %5 %6 row %7 | %8 | %9 | %10 | "
                               "%11 | %12 | text \"%13\" | ask %14%15 check %16%17 default %18")
                    .arg(int(s->phase()))
                    .arg(st.i)
                    .arg(st.k)
                    .arg(st.x)
                    .arg(st.y)
                    .arg(st.z)
                    .arg(row, firstNumber(s)->text(), secondNumber(s)->text(), verdict(s)->text(),
                         correctCount(s)->text(), wrongCount(s)->text(), answerBox(s)->text())
                    .arg(askButton(s)->isEnabled())
                    .arg(askButton(s)->isVisibleTo(s))
                    .arg(checkButton(s)->isEnabled())
                    .arg(checkButton(s)->isVisibleTo(s))
                    .arg(s->defaultButton() ? s->defaultButton()->objectName() : QString());
        }
        out += QLatin1Char('\n');
    }
    return out;
}

int visibleMessageBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
    return n;
}

}  // namespace

Q_DECLARE_METATYPE(DrillPhase)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void nameHoldsTheShownText_data();
    void nameHoldsTheShownText();
    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void nothingWrittenToBeHeardHasASign_data();
    void nothingWrittenToBeHeardHasASign();
    void slotsSayWhatTheyShow();
    void hiddenAndDisabledControlsDoNothing_data();
    void hiddenAndDisabledControlsDoNothing();
    void shownControlsWork();
    void messageBoxHoldsTheProgram();
    void messageBoxIsAPlainDialog();
    void screenOutlivesItsMessageBox_data();
    void screenOutlivesItsMessageBox();
    void insertTextTakesNoMoreThanItsText_data();
    void insertTextTakesNoMoreThanItsText();
    void busCallsAreChecked_data();
    void busCallsAreChecked();

private:
    ScreenFixture f;
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& name : screennames::all())
        QTest::newRow(qPrintable(name)) << name;
}

// Every control is reached by walking the window's interfaces, with its role and a name;
// labels are named by their shown text.
void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, screen);
    Form* s = f.show(screen);
    QVERIFY(s);
    if (auto* drill = qobject_cast<DrillScreen*>(s)) {
        // Numbers in the operands, a feedback line and the counts.
        f.answer(drill, QStringLiteral("0"));
    }
    const QHash<QString, Seen> seen = walkWindow(s);

    QCOMPARE(seen.value(QString()).role, QAccessible::Window);
    QCOMPARE(seen.value(QString()).name, s->windowTitle());

    int controls = 0;
    for (QWidget* w : s->client()->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        QAccessible::Role role;
        if (auto* label = qobject_cast<Label*>(w)) {
            role = QAccessible::StaticText;
            QVERIFY2(seen.contains(name), qPrintable(name));
            QCOMPARE(seen[name].name, label->text());
        } else if (qobject_cast<QPushButton*>(w)) {
            role = QAccessible::Button;
        } else if (qobject_cast<QLineEdit*>(w)) {
            role = QAccessible::EditableText;
        } else if (qobject_cast<PictureBox*>(w)) {
            role = QAccessible::Graphic;
        } else {
            continue;  // the About box's etched lines only decorate
        }
        ++controls;
        QVERIFY2(seen.contains(name), qPrintable(name));
        QCOMPARE(seen[name].role, role);
        if (role != QAccessible::StaticText) {
            QVERIFY2(!seen[name].name.isEmpty(), qPrintable(name));
            QVERIFY2(!seen[name].name.contains(QLatin1Char('&')), qPrintable(name));
        }
    }
    QVERIFY(controls > 0);
}

namespace {

const QStringList kScreens{screennames::kStart,       screennames::kDodawanie,
                           screennames::kOdejmowanie, screennames::kMnozenie,
                           screennames::kDzielenie,   screennames::kHelp,
                           screennames::kAbout};

// A drill screen with a problem answered wrongly: the operands, the feedback line and the
// counts show text.
void fillDrillScreen(ScreenFixture& f, Form* s)
{
    if (auto* drill = qobject_cast<DrillScreen*>(s)) {
        f.random.pushSomeProblem(drill->topic().operation);
        QTest::mouseClick(askButton(drill), Qt::LeftButton);
        answerBox(drill)->setText(QStringLiteral("0"));
        QTest::mouseClick(checkButton(drill), Qt::LeftButton);
    }
}

// The window, its controls, its menus and their items: what a user can reach on a screen.
// A menu stands in the list as the item on the menu bar that opens it.
QList<QObject*> reachable(Form* s)
{
    QList<QObject*> found{s};
    for (QWidget* w : s->client()->findChildren<QWidget*>()) {
        if (qobject_cast<Label*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<PictureBox*>(w))
            found.append(w);
    }
    if (auto* bar = s->findChild<QMenuBar*>()) {
        for (QAction* item : bar->actions()) {
            found.append(item);
            if (item->menu()) {
                for (QAction* sub : item->menu()->actions())
                    found.append(sub);
            }
        }
    }
    return found;
}

// How a test names a reachable object: the window is "", a menu is named by its QMenu.
QString keyOf(QObject* o)
{
    if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
        return QString();
    if (auto* item = qobject_cast<QAction*>(o); item && item->menu())
        return item->menu()->objectName();
    return o->objectName();
}

}  // namespace

// WCAG 2.5.3 "Label in Name": whoever sees a text reaches its control by saying it. A window
// is named by its caption exactly; every control, menu and menu item that shows a text has a
// name that begins with it; the controls that show no text (picture boxes, the answer box)
// carry a descriptive name of their own.
void TestAccessibility::nameHoldsTheShownText_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");  // empty: the window
    for (const QString& screen : kScreens) {
        Form* s = f.show(screen);
        QVERIFY(s);
        for (QObject* o : reachable(s)) {
            const QString key = keyOf(o);
            QVERIFY2(!key.isEmpty() || o == s, qPrintable(screen));
            QTest::addRow("%s: %s", qPrintable(screen), key.isEmpty() ? "window" : qPrintable(key))
                << screen << key;
        }
        f.reset();
    }
}

void TestAccessibility::nameHoldsTheShownText()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    Form* s = f.show(screen);
    QVERIFY(s);
    fillDrillScreen(f, s);
    QObject* target = nullptr;
    for (QObject* o : reachable(s)) {
        if (keyOf(o) == control)
            target = o;
    }
    QVERIFY(target);

    QHash<const QObject*, Seen> seen;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s);
    QVERIFY(window);
    seen.insert(s, {window->role(), window->text(QAccessible::Name),
                    window->text(QAccessible::Description)});
    walkObjects(window, seen);
    QVERIFY2(seen.contains(target), "not reached from the window");
    const Seen& it = seen[target];

    if (target == s) {
        QCOMPARE(it.name, s->windowTitle());
        return;
    }
    QString shown;
    if (auto* label = qobject_cast<Label*>(target))
        shown = label->text();
    else if (auto* button = qobject_cast<QPushButton*>(target))
        shown = shownText(button->text());
    else if (auto* item = qobject_cast<QAction*>(target))
        shown = shownText(item->text());
    if (shown.isEmpty() && !qobject_cast<Label*>(target)) {
        // Shows no text: a descriptive name.
        QVERIFY(!it.name.isEmpty());
        QVERIFY(!it.name.contains(QLatin1Char('&')));
        return;
    }
    QVERIFY2(it.name.startsWith(shown),
             qPrintable(QStringLiteral("\"%1\" does not begin with \"%2\"").arg(it.name, shown)));
}

void TestAccessibility::namesAndDescriptions_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");  // empty: the window
    QTest::addColumn<QString>("name");     // empty: not checked (a label's shown text)
    QTest::addColumn<QString>("description");

    const QString start = screennames::kStart;
    QTest::newRow("start: window") << start << ""
                                   << "rachuśki na liczbach naturalnych"
                                   << "Tematy są pod F10 i strzałką w prawo.";
    QTest::newRow("start: title") << start << "Label3"
                                  << ""
                                  << "Tytuł programu";
    QTest::newRow("start: tile") << start << "Label2"
                                 << ""
                                 << "Kliknij, aby ćwiczyć dodawanie";
    QTest::newRow("start: arrow") << start << "Picture5"
                                  << "Strzałka do tematu dzielenie"
                                  << "";
    QTest::newRow("start: menu picture") << start << "Picture1"
                                         << "Wesoły klaun"
                                         << "";

    for (const QString& drill : {screennames::kDodawanie, screennames::kMnozenie}) {
        const QByteArray tag = drill.toLatin1() + ": ";
        QTest::newRow(tag + "first operand") << drill << "Label1"
                                             << ""
                                             << "Pierwsza liczba działania";
        QTest::newRow(tag + "second operand") << drill << "Label2"
                                              << ""
                                              << "Druga liczba działania";
        QTest::newRow(tag + "feedback") << drill << "Label3"
                                        << ""
                                        << "Ocena odpowiedzi, a na końcu gry ocena szkolna";
        QTest::newRow(tag + "correct count") << drill << "Label4"
                                             << ""
                                             << "Liczba dobrych odpowiedzi";
        QTest::newRow(tag + "wrong count") << drill << "Label5"
                                           << ""
                                           << "Liczba złych odpowiedzi";
        QTest::newRow(tag + "answer box") << drill << "Text1"
                                          << "Wynik"
                                          << "Naciśnij Enter, a dostaniesz przykład.";
        QTest::newRow(tag + "ask") << drill << "Command1"
                                   << "zadaj przykład"
                                   << "Pokazuje nowe działanie";
        QTest::newRow(tag + "check") << drill << "Command2"
                                     << "sprawdź"
                                     << "Sprawdza wpisany wynik";
    }
    QTest::newRow("mnozenie: window") << QString(screennames::kMnozenie) << ""
                                      << "tabliczka mnożenia"
                                      << "";
    QTest::newRow("mnozenie: sign read out") << QString(screennames::kMnozenie) << "Label6"
                                             << "*"
                                             << "Znak działania razy";
    QTest::newRow("dzielenie: sign read out") << QString(screennames::kDzielenie) << "Label6"
                                              << ":"
                                              << "Znak działania podzielić przez";
    QTest::newRow("dodawanie: decoration") << QString(screennames::kDodawanie) << "Picture4"
                                           << "Obrazek, siedzący biały piesek"
                                           << "";
    QTest::newRow("dzielenie: decoration") << QString(screennames::kDzielenie) << "Picture4"
                                           << "Obrazek, lecący trzmiel"
                                           << "";

    QTest::newRow("pomoc: window") << QString(screennames::kHelp) << ""
                                   << "opis programu"
                                   << "Tematy są pod F10 i strzałką w prawo. Enter daje przykład, "
                                      "wpisz wynik i naciśnij Enter. Po dziesięciu dobrych "
                                      "odpowiedziach dostajesz ocenę. Nowa gra jest w menu gra. "
                                      "Enter zamyka opis.";
    QTest::newRow("pomoc: text") << QString(screennames::kHelp) << "Label1"
                                 << ""
                                 << "Opis programu i jego obsługi";
    QTest::newRow("pomoc: close") << QString(screennames::kHelp) << "Command1"
                                  << "zamknij"
                                  << "Zamyka opis programu";

    const QString about = screennames::kAbout;
    QTest::newRow("about: window") << about << ""
                                   << "informacje rachuśki"
                                   << "Informacje o programie rachuśki, wersja 1.0.0, autor Zyrkwa "
                                      "Ombelia";
    QTest::newRow("about: OK") << about << "cmdOK"
                               << "OK"
                               << "Zamyka informacje o programie";
    QTest::newRow("about: system information, in Polish") << about << "cmdSysInfo"
                                                          << "System Info..."
                                                          << "Informacje o systemie, uruchamia "
                                                             "systemowe narzędzie z informacjami "
                                                             "o komputerze";
    QTest::newRow("about: version") << about << "lblVersion"
                                    << "Wersja 1.0.0"
                                    << "";
    QTest::newRow("about: title") << about << "lblTitle"
                                  << "rachuśki"
                                  << "Tytuł programu";
}

void TestAccessibility::namesAndDescriptions()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form* s = f.show(screen);
    QVERIFY(s);
    const QHash<QString, Seen> seen = walkWindow(s);
    QVERIFY2(seen.contains(control), qPrintable(control));
    if (!name.isEmpty())
        QCOMPARE(seen[control].name, name);
    QCOMPARE(seen[control].description, description);
}

void TestAccessibility::nothingWrittenToBeHeardHasASign_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& screen : kScreens)
        QTest::newRow(qPrintable(screen)) << screen;
}

// Whatever is written to be heard -- a description, the name of a control that shows no text
// -- holds no sign that a reader says as a word ("Obrazek: klaun" is heard "Obrazek dwukropek
// klaun"). What a control shows is its name as it stands.
void TestAccessibility::nothingWrittenToBeHeardHasASign()
{
    QFETCH(QString, screen);
    Form* s = f.show(screen);
    QVERIFY(s);
    fillDrillScreen(f, s);
    for (QObject* o : reachable(s)) {
        QAccessibleInterface* iface =
            o->isWidgetType() ? QAccessible::queryAccessibleInterface(o) : nullptr;
        QString name, description;
        if (iface) {
            name = iface->text(QAccessible::Name);
            description = iface->text(QAccessible::Description);
        } else if (auto* item = qobject_cast<QAction*>(o)) {
            description = item->whatsThis();
        }
        const bool showsText = o == s || qobject_cast<Label*>(o) || qobject_cast<QPushButton*>(o) ||
                               qobject_cast<QAction*>(o);
        for (const QString& heard : {showsText ? QString() : name, description})
            QVERIFY2(readOutSign(heard).isEmpty(),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(keyOf(o), heard)));
    }
}

// Each slot says whether it holds a reward, and a reader finds a slot that the finale draws
// blank not shown (its name stays: the reward is still earned). The blinking sends no event;
// tst_speech hears that.
void TestAccessibility::slotsSayWhatTheyShow()
{
    auto* s = f.show<DrillScreen>(screennames::kDodawanie);
    QVERIFY(s);
    auto nameOf = [s](int n) { return walkWindow(s).value(slotName(n)).name; };
    auto shown = [s](int n) {
        return !QAccessible::queryAccessibleInterface(slotBox(s, n))->state().invisible;
    };
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1, puste"));
    QCOMPARE(nameOf(9), QStringLiteral("Miejsce na nagrodę 10, puste"));

    f.answer(s);
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1, czerwone serce"));
    QCOMPARE(nameOf(1), QStringLiteral("Miejsce na nagrodę 2, puste"));

    menuItem(s, "nowa")->trigger();
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1, puste"));

    f.bringTo(s, DrillPhase::Finished);
    blinkTimer(s)->stop();  // ticked by hand
    QVERIFY(shown(0) && shown(1));
    tick(blinkTimer(s));  // the even slots blank
    QVERIFY(!shown(0));
    QVERIFY(shown(1));
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1, czerwone serce"));
    tick(blinkTimer(s));
    QVERIFY(shown(0));
}

void TestAccessibility::hiddenAndDisabledControlsDoNothing_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<DrillPhase>("phase");
    for (const QString& name : {screennames::kDodawanie, screennames::kOdejmowanie,
                                screennames::kMnozenie, screennames::kDzielenie}) {
        QTest::addRow("%s waiting", qPrintable(name)) << name << DrillPhase::WaitingForProblem;
        QTest::addRow("%s problem open", qPrintable(name)) << name << DrillPhase::ProblemOpen;
        QTest::addRow("%s finished", qPrintable(name)) << name << DrillPhase::Finished;
    }
}

// Screen readers and switch access press, focus and type into controls without the mouse.
// Whatever is hidden or disabled in a state -- after the tenth correct answer the hidden
// "zadaj przykład" is still enabled and the default button -- does nothing: no eleventh
// problem, no text in the hidden box, no check. Two rounds, so that anything the first
// round wrongly enabled is pressed as well.
void TestAccessibility::hiddenAndDisabledControlsDoNothing()
{
    QFETCH(QString, screen);
    QFETCH(DrillPhase, phase);
    QVERIFY(f.show("start"));
    auto* s = f.show<DrillScreen>(screen);
    QVERIFY(s);
    f.bringTo(s, phase);
    const QString before = programState(f);

    int pressed = 0;
    for (int round = 0; round < 2; ++round) {
        for (QWidget* w : s->client()->findChildren<QWidget*>()) {
            if (w->isVisibleTo(s) && w->isEnabled())
                continue;
            f.random.pushSomeProblem(s->topic().operation);
            pressEverything(w, QString::number(s->state().z));
            ++pressed;
        }
        QTRY_VERIFY(clicksLanded());
    }
    QVERIFY(pressed > 0);
    f.random.values.clear();
    QCOMPARE(programState(f), before);
    QVERIFY(s->state().i <= kSlotCount);
    QCOMPARE(f.messages.size(), 0);
}

// The other side: shown, enabled controls work through the same interface.
void TestAccessibility::shownControlsWork()
{
    QVERIFY(f.show("start"));
    auto* s = f.show<DrillScreen>(screennames::kMnozenie);
    QVERIFY(s);
    QAccessibleInterface* ask = QAccessible::queryAccessibleInterface(askButton(s));
    QAccessibleInterface* check = QAccessible::queryAccessibleInterface(checkButton(s));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(answerBox(s));
    QVERIFY(ask && check && box && ask->actionInterface() && check->actionInterface());
    const QString press = QAccessibleActionInterface::pressAction();

    f.random.pushProblem(Operation::Multiplication, 7, 8);
    ask->actionInterface()->doAction(press);
    QTRY_COMPARE(s->phase(), DrillPhase::ProblemOpen);
    box->setText(QAccessible::Value, QStringLiteral("56"));
    QCOMPARE(answerBox(s)->text(), QStringLiteral("56"));
    check->actionInterface()->doAction(press);
    QTRY_COMPARE(s->state().i, qint16(1));
    QCOMPARE(verdict(s)->text(), QStringLiteral("Dobrze  BRAWO!"));

    // The answer box takes whole characters only, set by a tool as when typed.
    f.random.pushProblem(Operation::Multiplication, 7, 8);
    ask->actionInterface()->doAction(press);
    QTRY_COMPARE(s->phase(), DrillPhase::ProblemOpen);
    box->setText(QAccessible::Value, QStringLiteral("1\U0001F600\U0001F600\U0001F600"));
    QCOMPARE(answerBox(s)->text(), QStringLiteral("1\U0001F600\U0001F600"));
    box->setText(QAccessible::Value, QStringLiteral("12\U0001F600"));
    QCOMPARE(answerBox(s)->text(), QStringLiteral("12\U0001F600"));
    box->setText(QAccessible::Value, QStringLiteral("12") + QChar(0xD83D));
    QCOMPARE(answerBox(s)->text(), QStringLiteral("12"));

    auto* help = f.show(screennames::kHelp);
    QVERIFY(help);
    QPointer<Form> helpAlive(help);
    QAccessible::queryAccessibleInterface(help->findChild<QPushButton*>("Command1"))
        ->actionInterface()
        ->doAction(press);
    QTRY_VERIFY(!f.screens().find(screennames::kHelp));
}

// While a message box is open, nothing but the box takes input: every action of every
// control and menu item of every window, shown or hidden, a click on a tile, a close, and
// then real keys and clicks on the other windows. The box stays the only one, nothing
// changes, nothing reaches the check step again, and the finale of another screen keeps
// blinking.
void TestAccessibility::messageBoxHoldsTheProgram()
{
    f.showRealMessageBox();
    auto* menu = f.show<StartScreen>("start");
    QVERIFY(menu);
    QVERIFY(f.show("pomoc") && f.show("frmAbout"));
    auto* waiting = f.show<DrillScreen>(screennames::kOdejmowanie);
    auto* blinking = f.show<DrillScreen>(screennames::kMnozenie);
    auto* open = f.show<DrillScreen>(screennames::kDzielenie);
    auto* asking = f.show<DrillScreen>(screennames::kDodawanie);
    QVERIFY(waiting && blinking && open && asking);
    f.bringTo(waiting, DrillPhase::WaitingForProblem);
    f.bringTo(blinking, DrillPhase::Finished);
    f.bringTo(open, DrillPhase::ProblemOpen);
    f.bringTo(asking, DrillPhase::ProblemOpen);
    answerBox(asking)->setText(QStringLiteral("ab"));

    int ticks = 0;
    connect(blinkTimer(blinking), &QTimer::timeout, this, [&] { ++ticks; });
    // Closes any box beyond the first, so that a stacked box fails the test instead of
    // hanging it, and notes the most boxes seen at once.
    int mostBoxes = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        mostBoxes = std::max(mostBoxes, visibleMessageBoxes());
        auto* top = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (visibleMessageBoxes() > 1 && top)
            top->button(QMessageBox::Ok)->click();
    });
    watch.start(20);

    QString before, after;
    bool boxSeen = false;
    bool settled = false;
    int checksWhileOpen = 0;
    bool blockedEverything = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = true;
        before = programState(f);
        for (Form* form : f.screens().openScreens()) {
            if (!form)
                continue;
            QPointer<Form> alive(form);
            for (QWidget* w : form->client()->findChildren<QWidget*>())
                pressEverything(w, QStringLiteral("56"));
            if (alive)
                pressEveryMenuItem(form);
            if (alive)
                for (Label* tile : form->findChildren<Label*>())
                    emit tile->clicked();
            if (alive)
                form->close();
        }
        // The buttons' animated clicks land, and the finale ticks (300 ms period).
        settled = QTest::qWaitFor([&] { return ticks >= 2 && clicksLanded(); });
        // Real input to the other windows goes nowhere as well: Enter and a click on
        // "sprawdź" of the asking screen, a tile of the menu, the finale's "KONIEC".
        const qint64 k = asking->state().k;
        const qsizetype screens = f.screens().openScreens().size();
        QTest::keyClick(asking->windowHandle(), Qt::Key_Return);
        QTest::mouseClick(asking->windowHandle(), Qt::LeftButton, {},
                          checkButton(asking)->mapTo(asking, checkButton(asking)->rect().center()));
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          control<Label>(menu, "Label1")
                              ->mapTo(menu, control<Label>(menu, "Label1")->rect().center()));
        if (endSign(blinking)->isVisible())
            QTest::mouseClick(
                blinking->windowHandle(), Qt::LeftButton, {},
                endSign(blinking)->mapTo(blinking, endSign(blinking)->rect().center()));
        QCoreApplication::processEvents();
        checksWhileOpen = int(asking->state().k - k);
        blockedEverything = visibleMessageBoxes() == 1 &&
                            f.screens().openScreens().size() == screens &&
                            !f.screens().hasEnded() && QApplication::activeModalWidget() == box;
        after = programState(f);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(checkButton(asking), Qt::LeftButton);  // returns when the box is closed
    watch.stop();

    QVERIFY(boxSeen);
    QCOMPARE(mostBoxes, 1);
    QCOMPARE(after, before);
    QVERIFY2(ticks >= 2, qPrintable(QStringLiteral("finale ticked %1 times").arg(ticks)));
    QVERIFY(settled);
    QVERIFY(blockedEverything);
    QCOMPARE(checksWhileOpen, 0);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.screens().openScreens().size(), 7);
    // The check that brought the box changed nothing, and the screens go on.
    QCOMPARE(asking->phase(), DrillPhase::ProblemOpen);
    QCOMPARE(asking->state().k, qint64(0));
    QCOMPARE(answerBox(asking)->text(), QStringLiteral("ab"));
    QVERIFY(blinkTimer(blinking)->isActive());
    QCOMPARE(f.quits, 0);
}

namespace {
// A style that gives dialog buttons their icons, as the desktop's does on Linux (the offscreen
// platform's does not).
class ButtonIconStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};
}  // namespace

// The message box is a plain dialog with one OK button and no icon, on the button neither
// (a desktop style puts one there); closed, it leaves the focus in the answer box, even when a
// stray Tab had taken it to "sprawdź", so that the next keys are the answer again.
void TestAccessibility::messageBoxIsAPlainDialog()
{
    f.showRealMessageBox();
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconStyle(QStyleFactory::create(styleBefore)));
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
    auto* s = f.show<DrillScreen>(screennames::kDodawanie);
    QVERIFY(s);
    f.bringTo(s, DrillPhase::ProblemOpen);
    answerBox(s)->setText(QStringLiteral("ab"));
    checkButton(s)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), checkButton(s));

    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    int buttons = 0;
    bool buttonIconless = false;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        buttons = int(box->buttons().size());
        buttonIconless = box->button(QMessageBox::Ok)->icon().isNull();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    pressEnter();  // "sprawdź", focused; returns when the box is closed

    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(name, QStringLiteral("rachuśki"));
    QCOMPARE(buttons, 1);
    QVERIFY(buttonIconless);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QTRY_COMPARE(QApplication::focusWidget(), answerBox(s));
    QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
}

void TestAccessibility::screenOutlivesItsMessageBox_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("how");
    QTest::newRow("powrót do menu pressed") << QString(screennames::kDodawanie) << "menu";
    QTest::newRow("drill screen closed") << QString(screennames::kDodawanie) << "close";
    QTest::newRow("About box's OK pressed") << QString(screennames::kAbout) << "OK";
    QTest::newRow("About box closed") << QString(screennames::kAbout) << "close";
}

// A screen asked to go while its own message box is open stays until the box is closed;
// the box is never deleted under itself.
void TestAccessibility::screenOutlivesItsMessageBox()
{
    QFETCH(QString, screen);
    QFETCH(QString, how);
    f.showRealMessageBox();
    f.platform = [] { return std::unique_ptr<sysinfo::RegistryPlatform>(); };
    QVERIFY(f.show("start"));
    Form* form = f.show(screen);
    QVERIFY(form);
    QPointer<Form> alive(form);
    QPushButton* opener = nullptr;
    if (auto* s = qobject_cast<DrillScreen*>(form)) {
        f.bringTo(s, DrillPhase::ProblemOpen);
        answerBox(s)->setText(QStringLiteral("ab"));
        opener = checkButton(s);
    } else {
        opener = control<QPushButton>(form, "cmdSysInfo");
    }

    QString prompt;
    bool landed = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        prompt = box->text();
        const QString press = QAccessibleActionInterface::pressAction();
        if (how == QLatin1String("menu")) {
            QAccessibleInterface* gra =
                QAccessible::queryAccessibleInterface(menuNamed(form, "gra"));
            gra->child(0)->actionInterface()->doAction(press);  // "powrót do menu"
        } else if (how == QLatin1String("OK")) {
            QAccessible::queryAccessibleInterface(control<QPushButton>(form, "cmdOK"))
                ->actionInterface()
                ->doAction(press);
        } else {
            form->close();
        }
        landed = QTest::qWaitFor(clicksLanded);
        if (QApplication::activeModalWidget() == box)
            box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(opener, Qt::LeftButton);

    QVERIFY(!prompt.isEmpty());
    QVERIFY(landed);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(alive);
    QCOMPARE(f.screens().find(screen), form);
}

namespace {

using Verdict = bridgeguard::Verdict;

// Objects as the Linux bridge lists their interfaces.
const QStringList kRoot{"org.a11y.atspi.Accessible", "org.a11y.atspi.Application"};
const QStringList kButton{"org.a11y.atspi.Accessible", "org.a11y.atspi.Component",
                          "org.a11y.atspi.Action"};
const QStringList kAnswerBox{"org.a11y.atspi.Accessible", "org.a11y.atspi.Component",
                             "org.a11y.atspi.Action", "org.a11y.atspi.Text",
                             "org.a11y.atspi.EditableText"};

const int kMax = std::numeric_limits<int>::max();
const int kMin = std::numeric_limits<int>::min();
// One character of four UTF-16 units: a thumb and its skin tone.
const QString kThumb = QString::fromUtf8("\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd");

}  // namespace

void TestAccessibility::insertTextTakesNoMoreThanItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");  // as an assistive tool sends it
    QTest::addColumn<int>("taken");   // as the bridge gets it
    QTest::newRow("as long as the text") << "789" << 3 << 3;
    QTest::newRow("shorter: the bridge cuts the text") << "789" << 1 << 1;
    QTest::newRow("beyond the text") << "7" << 3 << 1;
    QTest::newRow("huge") << "7" << (1 << 29) << 1;
    QTest::newRow("largest") << "7" << std::numeric_limits<int>::max() << 1;
    QTest::newRow("negative") << "7" << -5 << 0;
    QTest::newRow("empty text") << "" << 100 << 0;
    QTest::newRow("through a character") << kThumb + "7" << 2 << 0;
}

// The guard in front of the Linux bridge hands InsertText on with a length that the bridge
// can trust (tests/atspi/insert_text.py does it through the real bus).
void TestAccessibility::insertTextTakesNoMoreThanItsText()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, taken);
    const bridgeguard::Target box{kAnswerBox, QStringLiteral("12")};
    const Verdict verdict = bridgeguard::check("org.a11y.atspi.EditableText", "InsertText", "isi",
                                               {2, text, length}, box);
    QCOMPARE(verdict.kind, Verdict::HandOn);
    QCOMPARE(verdict.arguments, (QList<QVariant>{2, text, taken}));
    // A call of another shape never reaches the bridge.
    QCOMPARE(bridgeguard::check("org.a11y.atspi.EditableText", "InsertText", "s", {"x"}, box).kind,
             Verdict::Refuse);
}

void TestAccessibility::busCallsAreChecked_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QStringList>("interfaces");  // of the object called
    QTest::addColumn<QString>("text");            // its text
    QTest::addColumn<int>("kind");
    // Refuse: the error's name; HandOn and Answer: the arguments; GetAll: the properties.
    QTest::addColumn<QVariant>("expected");
    const QString accessible = "org.a11y.atspi.Accessible";
    const QString action = "org.a11y.atspi.Action";
    const QString text = "org.a11y.atspi.Text";
    const QString editable = "org.a11y.atspi.EditableText";
    const QString properties = "org.freedesktop.DBus.Properties";
    const QString invalid = "org.freedesktop.DBus.Error.InvalidArgs";
    const auto args = [](QVariantList list) { return QVariant(list); };

    // Qt's bridge reads arguments a call does not have: a crash.
    QTest::newRow("GetAll: answered by the guard")
        << properties << "GetAll" << "s" << QVariantList{accessible} << kButton << ""
        << int(Verdict::GetAll) << QVariant(QStringList{"Name", "Description", "Parent", "ChildCount"});
    QTest::newRow("GetAll of every interface")
        << properties << "GetAll" << "s" << QVariantList{""} << kRoot << "" << int(Verdict::GetAll)
        << QVariant(QStringList{"Name", "Description", "Parent", "ChildCount", "ToolkitName",
                                "Version", "Id"});
    QTest::newRow("GetAll of an interface the object lacks")
        << properties << "GetAll" << "s" << QVariantList{text} << kButton << "" << int(Verdict::Refuse)
        << QVariant("org.freedesktop.DBus.Error.UnknownInterface");
    QTest::newRow("GetChildAtIndex without its index")
        << accessible << "GetChildAtIndex" << "" << QVariantList{} << kButton << ""
        << int(Verdict::Refuse) << QVariant(invalid);
    QTest::newRow("Get with one argument") << properties << "Get" << "s" << QVariantList{accessible}
                                           << kButton << "" << int(Verdict::Refuse) << QVariant(invalid);
    QTest::newRow("DeleteText with one offset")
        << editable << "DeleteText" << "i" << QVariantList{0} << kAnswerBox << "12"
        << int(Verdict::Refuse) << QVariant(invalid);
    QTest::newRow("a method of an interface the object lacks, without arguments")
        << "org.a11y.atspi.Component" << "GetExtents" << "" << QVariantList{} << kRoot << ""
        << int(Verdict::Refuse) << QVariant("org.freedesktop.DBus.Error.UnknownInterface");
    QTest::newRow("a method the bridge does not serve")
        << accessible << "GetLocale" << "" << QVariantList{} << kButton << "" << int(Verdict::Refuse)
        << QVariant("org.freedesktop.DBus.Error.UnknownMethod");
    QTest::newRow("extra argument") << action << "DoAction" << "ii" << QVariantList{0, 0} << kButton
                                    << "" << int(Verdict::Refuse) << QVariant(invalid);
    // Qt's bridge converts a wrong type: "0" pressed the button.
    QTest::newRow("DoAction with a text") << action << "DoAction" << "s" << QVariantList{"0"}
                                          << kButton << "" << int(Verdict::Refuse) << QVariant(invalid);
    QTest::newRow("DoAction well formed") << action << "DoAction" << "i" << QVariantList{0}
                                          << kButton << "" << int(Verdict::HandOn) << args({0});
    // A property request names a method of the same name with "Get" or "Set" before it.
    QTest::newRow("Get of no property: a method in disguise")
        << properties << "Get" << "ss" << QVariantList{accessible, "ChildAtIndex"} << kButton << ""
        << int(Verdict::Refuse) << QVariant("org.freedesktop.DBus.Error.UnknownProperty");
    QTest::newRow("Set of no property: a method in disguise")
        << properties << "Set" << "ssv" << QVariantList{editable, "TextContents", "x"} << kAnswerBox
        << "12" << int(Verdict::Refuse) << QVariant("org.freedesktop.DBus.Error.UnknownProperty");
    QTest::newRow("Set of a read-only property")
        << properties << "Set" << "ssv" << QVariantList{text, "CaretOffset", 1} << kAnswerBox << "12"
        << int(Verdict::Refuse) << QVariant("org.freedesktop.DBus.Error.PropertyReadOnly");
    QTest::newRow("Set of the id with a text")
        << properties << "Set" << "ssv" << QVariantList{"org.a11y.atspi.Application", "Id", "7"}
        << kRoot << "" << int(Verdict::Refuse) << QVariant(invalid);
    QTest::newRow("Set of the id") << properties << "Set" << "ssv"
                                   << QVariantList{"org.a11y.atspi.Application", "Id", 7} << kRoot
                                   << "" << int(Verdict::HandOn)
                                   << args({"org.a11y.atspi.Application", "Id", 7});
    QTest::newRow("introspection: Qt's own")
        << "org.freedesktop.DBus.Introspectable" << "Introspect" << "" << QVariantList{} << kButton
        << "" << int(Verdict::LeaveToQt) << QVariant();

    // Positions past the text: the bridge pads the text with blanks up to them (gigabytes).
    QTest::newRow("InsertText at the largest position")
        << editable << "InsertText" << "isi" << QVariantList{kMax, "7", 1} << kAnswerBox << "12"
        << int(Verdict::HandOn) << args({2, "7", 1});
    QTest::newRow("InsertText inside a character")
        << editable << "InsertText" << "isi" << QVariantList{1, "5", 1} << kAnswerBox << kThumb
        << int(Verdict::HandOn) << args({0, "5", 1});
    QTest::newRow("DeleteText backwards, from the smallest")
        << editable << "DeleteText" << "ii" << QVariantList{kMax, kMin} << kAnswerBox << "12"
        << int(Verdict::HandOn) << args({0, 2});
    QTest::newRow("DeleteText of half a character")
        << editable << "DeleteText" << "ii" << QVariantList{1, 2} << kAnswerBox << kThumb
        << int(Verdict::HandOn) << args({0, 4});
    QTest::newRow("PasteText far out") << editable << "PasteText" << "i" << QVariantList{kMin}
                                       << kAnswerBox << "12" << int(Verdict::HandOn) << args({0});
    // A caret inside a character lets one typed key split it.
    QTest::newRow("caret inside a surrogate pair")
        << text << "SetCaretOffset" << "i" << QVariantList{1} << kAnswerBox << kThumb
        << int(Verdict::HandOn) << args({0});
    QTest::newRow("caret between a thumb and its skin tone")
        << text << "SetCaretOffset" << "i" << QVariantList{2} << kAnswerBox << kThumb + "5"
        << int(Verdict::HandOn) << args({0});
    QTest::newRow("caret past the end") << text << "SetCaretOffset" << "i" << QVariantList{kMax}
                                        << kAnswerBox << "12" << int(Verdict::HandOn) << args({2});
    QTest::newRow("selection through a character")
        << text << "SetSelection" << "iii" << QVariantList{0, 3, 1} << kAnswerBox << "5" + kThumb
        << int(Verdict::HandOn) << args({0, 5, 1});
    // Ranges walked a character at a time: minutes for the largest end.
    QTest::newRow("GetRangeExtents to the largest end")
        << text << "GetRangeExtents" << "iiu" << QVariantList{0, kMax, 0u} << kAnswerBox << "12"
        << int(Verdict::HandOn) << args({0, 2, 0u});
    QTest::newRow("GetText from the smallest to the end")
        << text << "GetText" << "ii" << QVariantList{kMin, -1} << kAnswerBox << "12"
        << int(Verdict::HandOn) << args({0, 2});
    // The bridge's search for the word at an offset never ends at the end of the text, nor
    // before a first word.
    QTest::newRow("word at the end") << text << "GetTextAtOffset" << "iu" << QVariantList{-1, 1u}
                                     << kAnswerBox << "12" << int(Verdict::Answer)
                                     << args({"12", 0, 2});
    QTest::newRow("word at a minus sign")
        << text << "GetTextAtOffset" << "iu" << QVariantList{0, 2u} << kAnswerBox << "-5"
        << int(Verdict::Answer) << args({"-", 0, 1});
    QTest::newRow("sentence past the end")
        << text << "GetTextAtOffset" << "iu" << QVariantList{kMax, 3u} << kAnswerBox << "1 2"
        << int(Verdict::Answer) << args({"1 2", 0, 3});
    QTest::newRow("word in an empty box") << text << "GetTextAtOffset" << "iu"
                                          << QVariantList{0, 1u} << kAnswerBox << ""
                                          << int(Verdict::Answer) << args({"", -1, -1});
    QTest::newRow("character at a far offset")
        << text << "GetTextAtOffset" << "iu" << QVariantList{kMax, 0u} << kAnswerBox << "12"
        << int(Verdict::HandOn) << args({2, 0u});
    QTest::newRow("no such boundary") << text << "GetTextAtOffset" << "iu" << QVariantList{0, 7u}
                                      << kAnswerBox << "12" << int(Verdict::Refuse)
                                      << QVariant(invalid);
    // The bridge reports an empty run of text attributes at each offset, and Orca reads a text
    // as far as the runs reach: "a." of "ab" when the focus comes back to the answer box.
    const QVariant noAttributes = QVariant::fromValue(QMap<QString, QString>());
    QTest::newRow("attribute run: the whole text")
        << text << "GetAttributeRun" << "ib" << QVariantList{1, false} << kAnswerBox << "ab"
        << int(Verdict::Answer) << args({noAttributes, 0, 2});
    QTest::newRow("attributes: the run is the whole text")
        << text << "GetAttributes" << "i" << QVariantList{0} << kAnswerBox << "ab"
        << int(Verdict::Answer) << args({noAttributes, 0, 2});
    QTest::newRow("attribute run far out") << text << "GetAttributeRun" << "ib"
                                           << QVariantList{kMin, true} << kAnswerBox << "12"
                                           << int(Verdict::Answer) << args({noAttributes, 0, 2});
    QTest::newRow("attribute run of an empty box")
        << text << "GetAttributeRun" << "ib" << QVariantList{0, false} << kAnswerBox << ""
        << int(Verdict::Answer) << args({noAttributes, 0, 0});
    QTest::newRow("a point far out")
        << "org.a11y.atspi.Component" << "GetAccessibleAtPoint" << "iiu"
        << QVariantList{kMax, kMin, 1u} << kButton << "" << int(Verdict::HandOn)
        << args({1 << 24, -(1 << 24), 1u});
}

// What the guard in front of the Linux bridge makes of a call: refused where the bridge
// would misread it, answered itself where the bridge never ends, else handed on with its
// offsets on the object's text (tests/atspi/bus_calls.py sends every shape through the bus).
void TestAccessibility::busCallsAreChecked()
{
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QString, signature);
    QFETCH(QVariantList, arguments);
    QFETCH(QStringList, interfaces);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QVariant, expected);
    const Verdict verdict =
        bridgeguard::check(interface, member, signature, arguments, {interfaces, text});
    QCOMPARE(int(verdict.kind), kind);
    switch (verdict.kind) {
    case Verdict::Refuse:
        QCOMPARE(verdict.error, expected.toString());
        QVERIFY(!verdict.message.isEmpty());
        break;
    case Verdict::HandOn:
    case Verdict::Answer:
        QCOMPARE(verdict.arguments, expected.toList());
        break;
    case Verdict::GetAll: {
        QStringList names;
        for (const auto& property : verdict.properties)
            names << property.second;
        QCOMPARE(names, expected.toStringList());
        break;
    }
    case Verdict::LeaveToQt:
        break;
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
