// SPDX-License-Identifier: GPL-3.0-or-later
// The drill screens played as a child plays them: keys, clicks, the finale and the menus.
#include "widgets/label.h"
#include "rules/numbertext.h"
#include "widgets/picturebox.h"
#include "tests/support/screenfixture.h"
#include "menu/startscreen.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Lets Operation travel through QTest data columns and QFETCH; the data-driven slots below carry
// their operation as a row value of this type.
Q_DECLARE_METATYPE(Operation)

namespace {

// One scripted problem of a game: the operands to queue as the next problem, and the attempts
// typed at it one after another.
struct Step
{
    // Operands passed to f.random.pushProblem; x shows in the first number and y in the second, as
    // the checks in keyboardOnlyGame confirm.
    int x;
    int y;
    QStringList typed;  // answers typed for this problem; only the last one is numeric
};

// The name a drill screen is shown and looked up by, taken from its operation's topic; the later
// lookups by the literal "dodawanie" rely on this being the addition screen's name.
QString screenFor(Operation op)
{
    return topic(op).name;
}

}  // namespace

// Plays the drill screens through the fixture, which queues problems, records prompts and counts
// reseeds, draws and quits; the tests read these counters to see what a screen did.
class TestDrillScreen : public QObject
{
    Q_OBJECT
private slots:
    // The fixture is installed once for all tests and reset after each, so open screens, recorded
    // messages and queued problems never reach the next test or data row.
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void keyboardOnlyGame_data();
    void keyboardOnlyGame();
    void wrongAnswerLine_data();
    void wrongAnswerLine();
    void focusAfterMouseCheck_data();
    void focusAfterMouseCheck();
    void answerBoxTakesThreeCharacters();
    void answerBoxKeepsWholeCharacters_data();
    void answerBoxKeepsWholeCharacters();
    void newGameWhileProblemOpen();
    void finaleAndNewGame();
    void showsEachScreenOnce();
    void menuClosedWhileDrillGoesOn();
    void realMessageBox();
    void menuOpensFromTheKeyboard();
    void endingTheProgram_data();
    void endingTheProgram();

private:
    // Shows the drill screen for an operation and returns it as a DrillScreen; every caller checks
    // the pointer before using it.
    DrillScreen* open(Operation op) { return f.show<DrillScreen>(screenFor(op)); }

    // Shared by every slot; random.seeds, random.drawn, messages and quits are its counters that
    // the assertions read.
    ScreenFixture f;
};

// Each row ends on exactly ten correct answers, and the grade follows the number of wrong ones:
// two give "Nieźle! 4", one gives "Bardzo dobrze! 5", none gives "Świetnie! 6". In addition, 55+55
// answered 100 and 50+50 answered 99 are the two misses; in subtraction "-5" for 30-5 is the one
// miss.
void TestDrillScreen::keyboardOnlyGame_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("grade");
    // Ten correct answers, two wrong ones and a few texts that are not numbers on the way.
    QTest::newRow("dodawanie") << Operation::Addition
                               << QList<Step>{{23, 45, {"68"}},        {11, 99, {"", "110"}},
                                              {55, 55, {"100"}},       {40, 12, {"52"}},
                                              {30, 30, {"abc", "60"}}, {12, 13, {"25"}},
                                              {50, 50, {"99"}},        {21, 22, {"43"}},
                                              {33, 44, {" 77"}},       {15, 16, {"31"}},
                                              {60, 11, {"71"}},        {70, 29, {"99"}}}
                               << "Nieźle! 4";
    // "-5" counts as a number, so it is judged wrong rather than prompted; ten of the eleven steps
    // are right.
    QTest::newRow("odejmowanie") << Operation::Subtraction
                                 << QList<Step>{{57, 20, {"37"}},  {101, 1, {"100"}},
                                                {101, 90, {"11"}}, {40, 12, {"28"}},
                                                {30, 5, {"-5"}},   {50, 20, {"30"}},
                                                {60, 11, {"49"}},  {70, 29, {"41"}},
                                                {88, 44, {"44"}},  {99, 9, {"90"}},
                                                {12, 1, {"11"}}}
                                 << "Bardzo dobrze! 5";
    // Eleven steps and ten must be correct, so exactly one misses; "6,2" can't equal 63, which
    // leaves "9,4" to be taken as 9 for the count of ten at the end to hold.
    QTest::newRow("mnozenie") << Operation::Multiplication
                              << QList<Step>{{7, 8, {"56"}},  {11, 0, {"0"}},  {1, 10, {"10"}},
                                             {9, 7, {"6,2"}}, {3, 3, {"9,4"}}, {4, 5, {"20"}},
                                             {6, 6, {"36"}},  {2, 9, {"18"}},  {11, 10, {"110"}},
                                             {5, 5, {"25"}},  {8, 8, {"64"}}}
                              << "Bardzo dobrze! 5";
    // Ten steps, all correct, so no wrong counter ever appears and the grade is the top one.
    QTest::newRow("dzielenie") << Operation::Division
                               << QList<Step>{{56, 8, {"7"}},  {121, 11, {"11"}}, {11, 1, {"11"}},
                                              {11, 11, {"1"}}, {20, 4, {"5"}},    {30, 5, {"6"}},
                                              {40, 8, {"5"}},  {12, 2, {"6"}},    {18, 3, {"6"}},
                                              {24, 6, {"4"}}}
                               << "Świetnie! 6";
}

// Plays a whole game with only Enter and typed keys, checking after every press the phase, the
// focus, which button is default and enabled, and what the labels, slots and counters show.
void TestDrillScreen::keyboardOnlyGame()
{
    QFETCH(Operation, op);
    QFETCH(QList<Step>, steps);
    QFETCH(QString, grade);

    DrillScreen* s = open(op);
    QVERIFY(s);
    // Opening the screen must seed the generator exactly once; later tests check that nothing
    // seeds it again.
    QCOMPARE(f.random.seeds, 1);
    QVERIFY(!checkButton(s)->isEnabled());
    // Before any problem the ask button is the default, so Enter asks even when the focus is on
    // the answer box.
    QCOMPARE(s->defaultButton(), askButton(s));
    // Only the subtraction screen opens with the answer box focused; Enter asks either way.
    QCOMPARE(QApplication::focusWidget(),
             op == Operation::Subtraction ? static_cast<QWidget*>(answerBox(s)) : askButton(s));

    // Running tallies that mirror state().i and state().k; non-numeric attempts add to neither.
    int correct = 0;
    qint64 wrong = 0;
    // Flipped before every press, so the first Enter is pressEnter(true), the next
    // pressEnter(false), and so on, giving both forms of Enter equal use.
    bool keypad = false;
    for (const Step& step : std::as_const(steps)) {
        // Queues the operands the screen will draw next, so the shown problem and the expected
        // result are known in advance.
        f.random.pushProblem(op, step.x, step.y);
        pressEnter(keypad = !keypad);
        QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
        QCOMPARE(firstNumber(s)->text(), numberText(step.x));
        QCOMPARE(secondNumber(s)->text(), numberText(step.y));
        // While a problem is open the verdict holds a single space, not an empty text.
        QCOMPARE(verdict(s)->text(), QStringLiteral(" "));
        QCOMPARE(QApplication::focusWidget(), answerBox(s));
        QCOMPARE(s->defaultButton(), checkButton(s));
        QVERIFY(!askButton(s)->isEnabled());
        QVERIFY(answerBox(s)->text().isEmpty());
        // Emptied with its undo history, which would otherwise keep every key of the session.
        QVERIFY(!answerBox(s)->isUndoAvailable());

        // Each attempt starts from a cleared box; a non-numeric attempt leaves the problem open,
        // so the next attempt answers the same problem.
        for (const QString& typed : step.typed) {
            answerBox(s)->clear();
            typeKeys(typed);
            const int before = f.messages.size();
            pressEnter(keypad = !keypad);
            // "" and "abc" take this branch and bring one prompt; " 77" and "-5" count as numbers
            // and are judged.
            if (!isNumeric(typed)) {
                QCOMPARE(f.messages.size(), before + 1);
                QCOMPARE(f.messages.last(), QStringLiteral("Wpisz w okienko liczbę"));
                QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
                QCOMPARE(answerBox(s)->text(), typed);
                QCOMPARE(s->defaultButton(), checkButton(s));
                QVERIFY(checkButton(s)->isEnabled());
                continue;
            }
            QCOMPARE(f.messages.size(), before);
            // Judged with the same parser as the screen and compared with state().z, so the test
            // agrees with the screen on answers such as " 77".
            const bool right = parseAnswer(typed).value == s->state().z;
            if (right) {
                ++correct;
                // The n-th correct answer fills slot n-1: the third fills slot 2, and slot 3 must
                // still be empty.
                QVERIFY(!slotBox(s, correct - 1)->picture().isNull());
                if (correct < kSlotCount)
                    QVERIFY2(slotBox(s, correct)->picture().isNull(), "slots fill in order");
                // numberText gives a leading space, as "Złych:  " + numberText(1) equal to "Złych:
                // 1" shows; for ten this makes "Dobrych:    10".
                QCOMPARE(correctCount(s)->text(),
                         QStringLiteral("Dobrych:   ") + numberText(correct));
                // The tenth correct answer ends the game, and from then on the verdict shows the
                // grade instead of praise.
                if (correct < 10)
                    QCOMPARE(verdict(s)->text(), QStringLiteral("Dobrze  BRAWO!"));
            } else {
                ++wrong;
                QVERIFY(verdict(s)->text().startsWith(QStringLiteral("Źle bo")));
                QCOMPARE(wrongCount(s)->text(), QStringLiteral("Złych:  ") + numberText(wrong));
            }
            // Whatever the verdict, the box keeps the answer, the ask button takes back the
            // default role, and checking is disabled until the next problem.
            QCOMPARE(s->state().i, correct);
            QCOMPARE(s->state().k, wrong);
            QCOMPARE(answerBox(s)->text(), typed);
            QCOMPARE(s->defaultButton(), askButton(s));
            QVERIFY(askButton(s)->isEnabled());
            QVERIFY(!checkButton(s)->isEnabled());
        }
        // Before the first wrong answer the counter is empty rather than showing zero.
        if (wrong == 0)
            QVERIFY(wrongCount(s)->text().isEmpty());
    }

    // After the tenth correct answer the problem's widgets are hidden and the finale blinks: every
    // 500 ms on subtraction, every 300 ms on the others.
    QCOMPARE(correct, 10);
    QCOMPARE(s->phase(), DrillPhase::Finished);
    QCOMPARE(verdict(s)->text(), grade);
    QCOMPARE(correctCount(s)->text(), QStringLiteral("Dobrych:    10"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{firstNumber(s), secondNumber(s), operationSign(s),
                                         equalsSign(s), answerBox(s), askButton(s), checkButton(s)})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(blinkTimer(s)->isActive());
    QCOMPARE(blinkTimer(s)->interval(), op == Operation::Subtraction ? 500 : 300);

    // Nothing is left to trigger with Enter: the default button is hidden.
    const int drawn = f.random.drawn;
    if (QApplication::focusWidget())
        pressEnter();
    QCOMPARE(f.random.drawn, drawn);
    QCOMPARE(s->phase(), DrillPhase::Finished);
}

// The wrong-answer line shows the operation's own sign (+, -, *, :) and the correct result, with
// no space before "="; the zero row checks that a zero result is still written.
void TestDrillScreen::wrongAnswerLine_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("line");
    QTest::newRow("dodawanie") << Operation::Addition << 23 << 45 << "Źle bo 23 + 45= 68";
    QTest::newRow("odejmowanie") << Operation::Subtraction << 57 << 20 << "Źle bo 57 - 20= 37";
    QTest::newRow("mnozenie") << Operation::Multiplication << 7 << 8 << "Źle bo 7 * 8= 56";
    QTest::newRow("mnozenie by zero") << Operation::Multiplication << 7 << 0 << "Źle bo 7 * 0= 0";
    QTest::newRow("dzielenie") << Operation::Division << 56 << 8 << "Źle bo 56 : 8= 7";
}

// Mouse only. 999 fits the three-character box and is wrong in every row, since no result here is
// above 68.
void TestDrillScreen::wrongAnswerLine()
{
    QFETCH(Operation, op);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, line);
    DrillScreen* s = open(op);
    QVERIFY(s);
    f.random.pushProblem(op, x, y);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    QTest::keyClicks(answerBox(s), QStringLiteral("999"));
    QTest::mouseClick(checkButton(s), Qt::LeftButton);
    QCOMPARE(verdict(s)->text(), line);
    QCOMPARE(wrongCount(s)->text(), QStringLiteral("Złych:   1"));
    QVERIFY(correctCount(s)->text().isEmpty());
    // A wrong answer fills no slot.
    for (PictureBox* slot : progressRow(s))
        QVERIFY(slot->picture().isNull());
}

// Object names of the widget that takes the focus once "sprawdź" disables itself; this differs
// from screen to screen.
void TestDrillScreen::focusAfterMouseCheck_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QString>("focus");
    QTest::newRow("dodawanie") << Operation::Addition << "Picture2(0)";
    QTest::newRow("odejmowanie") << Operation::Subtraction << "Command1";
    QTest::newRow("mnozenie") << Operation::Multiplication << "Text1";
    QTest::newRow("dzielenie") << Operation::Division << "Text1";
}

// After a mouse check the focus goes to whatever the screen hands it to, yet the next Enter must
// still ask a problem and bring the focus back to the answer box.
void TestDrillScreen::focusAfterMouseCheck()
{
    QFETCH(Operation, op);
    QFETCH(QString, focus);
    DrillScreen* s = open(op);
    QVERIFY(s);
    f.random.pushSomeProblem(op);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), answerBox(s));
    typeKeys(QStringLiteral("1"));
    // A press on "sprawdź" moves the focus there; disabling it hands the focus on.
    checkButton(s)->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(checkButton(s), Qt::LeftButton);
    // "1" is numeric, so the check closes the problem right or wrong, and the ask button is ready.
    QCOMPARE(s->phase(), DrillPhase::WaitingForProblem);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    // Enter right after a check asks the next problem, whatever took the focus.
    f.random.pushSomeProblem(op);
    pressEnter();
    QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
    QCOMPARE(QApplication::focusWidget(), answerBox(s));
}

// Checks the three-character cap on typed keys and on a paste.
void TestDrillScreen::answerBoxTakesThreeCharacters()
{
    DrillScreen* s = open(Operation::Addition);
    QVERIFY(s);
    // Typed before the first problem: "sprawdź" is disabled, and asking empties the box.
    typeKeys(QStringLiteral("\t"));
    // Five digits typed, three kept: "12345" becomes "123".
    QTest::keyClicks(answerBox(s), QStringLiteral("12345"));
    QCOMPARE(answerBox(s)->text(), QStringLiteral("123"));
    f.random.pushProblem(Operation::Addition, 23, 45);
    pressEnter();
    QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
    QVERIFY(answerBox(s)->text().isEmpty());

    // A paste keeps its first three characters: "6899999" gives "689".
    QGuiApplication::clipboard()->setText(QStringLiteral("6899999"));
    QTest::keyClick(answerBox(s), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answerBox(s)->text(), QStringLiteral("689"));
}

void TestDrillScreen::answerBoxKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("typed");   // first typed, as one key press with this text
    QTest::addColumn<int>("cursor");      // then the cursor put here; -1 leaves it at the end
    QTest::addColumn<QString>("how");     // "key", "paste", "accessible insert", "accessible set"
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    // A code point outside the basic plane takes two UTF-16 units but must count as one character.
    const QString smile = QStringLiteral("\U0001F600");  // outside the basic plane
    // Four people joined into one family: one character on screen, eleven UTF-16 units.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    // Each flag is two regional indicators, four UTF-16 units, yet counts as one character.
    const QString flagPL = QStringLiteral("\U0001F1F5\U0001F1F1");
    const QString flagDE = QStringLiteral("\U0001F1E9\U0001F1EA");
    // Adds no character of its own; it joins the digit before it.
    const QString accent = QStringLiteral("\u0301");  // combining acute
    // Each row: what is typed first, where the cursor goes, how the input arrives, and what the
    // box holds afterwards. For example, "12" plus two pasted smiles keeps one smile, for three in
    // all.
    QTest::newRow("two pasted, both whole") << "" << -1 << "paste" << smile + smile
                                            << smile + smile;
    QTest::newRow("four pasted, three kept") << "" << -1 << "paste" << smile + smile + smile + smile
                                             << smile + smile + smile;
    QTest::newRow("after a digit, two fit") << "1" << -1 << "paste" << smile + smile
                                            << "1" + smile + smile;
    QTest::newRow("after two digits, one fits") << "12" << -1 << "paste" << smile + smile
                                                << "12" + smile;
    QTest::newRow("digits after it") << "" << -1 << "paste" << smile + "123" << smile + "12";
    QTest::newRow("typed, then pasted") << smile << -1 << "paste" << smile << smile + smile;
    // A lone high surrogate is no whole character, so it is left out and the digit after it goes
    // in.
    QTest::newRow("lone half left out") << "" << -1 << "paste" << QString(QChar(0xD83D)) + "5"
                                        << "5";
    // 30002 pasted characters still keep their first three, "127".
    QTest::newRow("a huge paste keeps its start") << "" << -1 << "paste"
                                                  << "12" + QString(30000, QLatin1Char('7'))
                                                  << "127";
    QTest::newRow("full box refuses a key at its start") << "512" << 0 << "key" << "8" << "512";
    QTest::newRow("full box refuses a key in its middle") << "912" << 2 << "key" << "7"
                                                          << "912";
    QTest::newRow("full box refuses a paste in its middle") << "912" << 1 << "paste" << "77"
                                                            << "912";
    // One place is free, so only "3" goes in, at cursor 1 between 9 and 2; the rest of the paste
    // is dropped.
    QTest::newRow("a paste into the middle keeps what fits") << "92" << 1 << "paste" << "345"
                                                              << "932";
    QTest::newRow("a family is one character") << "" << -1 << "paste" << family + "123"
                                               << family + "12";
    QTest::newRow("two flags are two characters") << "1" << -1 << "paste" << flagPL + flagDE + "9"
                                                  << "1" + flagPL + flagDE;
    QTest::newRow("accents stay on their digits")
        << "" << -1 << "paste" << "7" + accent + "0" + accent + "5" + accent + "9"
        << "7" + accent + "0" + accent + "5" + accent;
    // The accent adds no character, so even a full box takes it onto its last digit.
    QTest::newRow("an accent typed onto a full box joins its last digit")
        << "705" << -1 << "key" << accent << "705" + accent;
    QTest::newRow("accessible insert into a full box") << "512" << -1 << "accessible insert"
                                                       << "8" << "512";
    // insertText at offset 0 puts the family before "12", and as one character it fits.
    QTest::newRow("accessible insert of a family") << "12" << -1 << "accessible insert" << family
                                                   << family + "12";
    // Setting the value replaces the whole text, and the replacement is cut after three
    // characters, the flag being one.
    QTest::newRow("accessible set keeps three") << "" << -1 << "accessible set"
                                                << "12" + flagPL + "4" << "12" + flagPL;
}

// The box takes at most three characters, counted as a reader counts them (a letter with its
// accents, a flag, a family of emoji is one), goes in whole and is never cut: a full box
// refuses more wherever the cursor stands, and of a paste it keeps what fits.
void TestDrillScreen::answerBoxKeepsWholeCharacters()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    DrillScreen* s = open(Operation::Addition);
    QVERIFY(s);
    f.random.pushSomeProblem(Operation::Addition);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), answerBox(s));
    if (!typed.isEmpty())
        QTest::sendKeyEvent(QTest::Click, answerBox(s), Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(answerBox(s)->text(), typed);
    if (cursor >= 0)
        answerBox(s)->setCursorPosition(cursor);
    // Both accessible paths reach the box through its editable-text interface, which the test
    // requires to exist.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(answerBox(s));
    QVERIFY(iface && iface->editableTextInterface());
    if (how == QLatin1String("key")) {
        QTest::sendKeyEvent(QTest::Click, answerBox(s), Qt::Key_unknown, input, Qt::NoModifier);
    } else if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(answerBox(s), Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("accessible insert")) {
        // Inserts at offset 0 whatever the cursor position.
        iface->editableTextInterface()->insertText(0, input);
    } else {
        iface->setText(QAccessible::Value, input);
    }
    QCOMPARE(answerBox(s)->text(), kept);
}

// "nowa" in the middle of an open problem must reset the game and leave the screen waiting, and
// Enter must not check anything.
void TestDrillScreen::newGameWhileProblemOpen()
{
    DrillScreen* s = open(Operation::Multiplication);
    QVERIFY(s);
    // One answered problem first, so the reset has a count and a filled slot to clear.
    f.answer(s, 3, 4);
    f.random.pushProblem(Operation::Multiplication, 7, 8);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    menuItem(s, "nowa")->trigger();
    QCOMPARE(s->state().i, 0);
    QCOMPARE(s->phase(), DrillPhase::WaitingForProblem);
    QVERIFY(firstNumber(s)->text().isEmpty());
    QVERIFY(correctCount(s)->text().isEmpty());
    QVERIFY(slotBox(s, 0)->picture().isNull());
    QVERIFY(askButton(s)->isEnabled());
    QVERIFY(!checkButton(s)->isEnabled());
    // The default role stays with the disabled "sprawdź": Enter does nothing until asked.
    QCOMPARE(s->defaultButton(), checkButton(s));
    answerBox(s)->setFocus();
    pressEnter();
    QCOMPARE(s->phase(), DrillPhase::WaitingForProblem);
    QCOMPARE(f.messages.size(), 0);
    QCOMPARE(f.random.seeds, 1);  // "nowa" does not reseed
}

// After a perfect subtraction game the finale blinks; "nowa" must stop it and bring back every
// widget and an empty progress row.
void TestDrillScreen::finaleAndNewGame()
{
    DrillScreen* s = open(Operation::Subtraction);
    QVERIFY(s);
    for (int n = 0; n < 10; ++n)
        f.answer(s, 50, 20);
    QCOMPARE(verdict(s)->text(), QStringLiteral("Świetnie! 6"));
    // KONIEC stays hidden until the first tick.
    QVERIFY(endSign(s)->isHidden());
    QCOMPARE(blinkTimer(s)->interval(), 500);

    // "KONIEC" and the even slots take turns; the odd slots never blink. A slot blinks by
    // drawing blank, never by hiding, so the focus stays where the end of the game left it.
    auto drawn = [](const PictureBox* slot) { return slot->isVisible() && !slot->isBlank(); };
    QWidget* focus = s->focusWidget();
    for (int blinks = 1; blinks <= 3; ++blinks) {
        // tick fires the blink timer by hand, so each blink is checked without waiting.
        tick(blinkTimer(s));
        const bool odd = blinks % 2 == 1;
        QCOMPARE(endSign(s)->isVisible(), odd);
        for (int n = 0; n < kSlotCount; ++n) {
            // On the first tick KONIEC shows and slot 0 is blank while slot 1 is drawn; on the
            // second KONIEC hides and all slots are drawn.
            QCOMPARE(drawn(slotBox(s, n)), n % 2 == 1 || !odd);
            QVERIFY(slotBox(s, n)->isVisible());
        }
        QCOMPARE(s->focusWidget(), focus);
    }
    // The real timer does the same on its own.
    const bool shown = endSign(s)->isVisible();
    // Waits up to two seconds for the timer itself to flip KONIEC.
    QTRY_VERIFY_WITH_TIMEOUT(endSign(s)->isVisible() != shown, 2000);
    // Slot 0 is drawn exactly when KONIEC is hidden, and KONIEC now shows the opposite of shown,
    // so slot 0 is drawn when shown is true.
    QCOMPARE(drawn(slotBox(s, 0)), shown);

    // Stop with the even slots blank: "nowa" must bring them back.
    if (drawn(slotBox(s, 0)))
        tick(blinkTimer(s));
    QVERIFY(slotBox(s, 0)->isBlank());
    menuItem(s, "nowa")->trigger();
    QVERIFY(!blinkTimer(s)->isActive());
    QVERIFY(endSign(s)->isHidden());
    for (PictureBox* slot : progressRow(s)) {
        QVERIFY(drawn(slot));
        QVERIFY(slot->picture().isNull());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{firstNumber(s), secondNumber(s), verdict(s),
                                                      operationSign(s), equalsSign(s), answerBox(s),
                                                      askButton(s), checkButton(s)})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(verdict(s)->text().isEmpty());
    QVERIFY(correctCount(s)->text().isEmpty());
    QVERIFY(askButton(s)->isEnabled());
    QVERIFY(!checkButton(s)->isEnabled());
    QCOMPARE(s->state().i, 0);
    QCOMPARE(s->state().k, 0);

    // A second game on the same screen.
    f.answer(s, 50, 20);
    QCOMPARE(s->state().i, 1);
    QVERIFY(!slotBox(s, 0)->picture().isNull());
}

// Each drill screen opens once: its tile on the main menu opens and seeds it, and the menu item
// brings back the same screen with its game intact.
void TestDrillScreen::showsEachScreenOnce()
{
    auto* start = f.show<StartScreen>(QStringLiteral("start"));
    QVERIFY(start);
    // Ties a tile on the main menu to the menu item and the operation they open.
    struct Pair
    {
        Label* tile;
        QAction* item;
        Operation op;
    };
    const Pair pairs[] = {
        {control<Label>(start, "Label2"), menuItem(start, "dod"), Operation::Addition},
        {control<Label>(start, "Label5"), menuItem(start, "odejm"), Operation::Subtraction},
        {control<Label>(start, "Label1"), menuItem(start, "mnoz"), Operation::Multiplication},
        {control<Label>(start, "Label6"), menuItem(start, "dziel"), Operation::Division}};
    for (const Pair& p : pairs) {
        const int seeds = f.random.seeds;
        QTest::mouseClick(p.tile, Qt::LeftButton);
        auto* s = qobject_cast<DrillScreen*>(f.screens().find(screenFor(p.op)));
        QVERIFY(s);
        // Opening a screen seeds once more; bringing it back through the menu item must not.
        QCOMPARE(f.random.seeds, seeds + 1);
        f.answer(s);
        p.item->trigger();
        QCOMPARE(f.screens().find(screenFor(p.op)), s);
        QCOMPARE(f.random.seeds, seeds + 1);  // no second load step
        QCOMPARE(s->state().i, 1);
    }
    // The main menu and the four drill screens.
    QCOMPARE(f.screens().openScreens().size(), 5);

    // "powrót do menu" closes the screen; opening it again starts afresh.
    auto* s = qobject_cast<DrillScreen*>(f.screens().find(QStringLiteral("dodawanie")));
    // The screen may close only after a delay, so its disappearance is awaited; the main menu is
    // still open, so the program does not quit.
    menuItem(s, "powrot")->trigger();
    QTRY_VERIFY(!f.screens().find(QStringLiteral("dodawanie")));
    QCOMPARE(f.quits, 0);
    menuItem(start, "dod")->trigger();
    s = qobject_cast<DrillScreen*>(f.screens().find(QStringLiteral("dodawanie")));
    QVERIFY(s);
    QCOMPARE(s->state().i, 0);
    QVERIFY(slotBox(s, 0)->picture().isNull());

    // Clicks on the title, the prompt, the menu picture and the arrows do nothing.
    const int open = f.screens().openScreens().size();
    for (QWidget* w : std::initializer_list<QWidget*>{
             control<Label>(start, "Label3"), control<Label>(start, "Label4"),
             control<PictureBox>(start, "Picture1"), control<PictureBox>(start, "Picture2")})
        QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(f.screens().openScreens().size(), open);
}

// Closing the main menu while a drill screen is open must not end the program; closing the last
// screen ends it once.
void TestDrillScreen::menuClosedWhileDrillGoesOn()
{
    auto* start = f.show<StartScreen>(QStringLiteral("start"));
    QVERIFY(start);
    QTest::mouseClick(control<Label>(start, "Label6"), Qt::LeftButton);
    auto* s = qobject_cast<DrillScreen*>(f.screens().find(QStringLiteral("dzielenie")));
    QVERIFY(s);
    start->close();
    QTRY_VERIFY(!f.screens().find(QStringLiteral("start")));
    QCOMPARE(f.quits, 0);
    f.answer(s, 56, 8);
    QCOMPARE(s->state().i, 1);
    menuItem(s, "powrot")->trigger();
    QTRY_COMPARE(f.quits, 1);
    QVERIFY(f.screens().openScreens().isEmpty());
}

// Checks the prompt in a real message box, not the recorded one, and that dismissing it leaves the
// problem open.
void TestDrillScreen::realMessageBox()
{
    DrillScreen* s = open(Operation::Addition);
    QVERIFY(s);
    f.random.pushSomeProblem(Operation::Addition);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    QTest::keyClicks(answerBox(s), QStringLiteral("ab"));

    // The real box: modal, the application title, the prompt, one OK button and no icon.
    f.showRealMessageBox();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Question;
    QList<QAbstractButton*> buttons;
    // A zero timer fires once the modal box runs its own event loop inside the click below; it
    // records the box and presses OK so that click can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(checkButton(s), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("rachuśki"));
    QCOMPARE(text, QStringLiteral("Wpisz w okienko liczbę"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
    QCOMPARE(answerBox(s)->text(), QStringLiteral("ab"));
}

// F10 opens the first menu, "gra", from the keyboard; choosing "nowa" there must reset the game
// without quitting.
void TestDrillScreen::menuOpensFromTheKeyboard()
{
    DrillScreen* s = open(Operation::Division);
    QVERIFY(s);
    f.random.pushSomeProblem(Operation::Division);
    pressEnter();
    QCOMPARE(s->phase(), DrillPhase::ProblemOpen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(menuNamed(s, "gra")));
    // Down to "nowa", then Enter: a new game, like the mouse would start it.
    QTest::keyClick(menuNamed(s, "gra"), Qt::Key_Down);
    QTest::keyClick(menuNamed(s, "gra"), Qt::Key_Down);
    QTest::keyClick(menuNamed(s, "gra"), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(f.quits, 0);
    QCOMPARE(s->phase(), DrillPhase::WaitingForProblem);
    QVERIFY(firstNumber(s)->text().isEmpty());
}

// Three ways to end the program: "zakończ" on the menu, "zakończ" on a drill screen, and a click
// on the KONIEC of a finished game.
void TestDrillScreen::endingTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("zakończ on the menu") << "start zak";
    QTest::newRow("zakończ on a drill screen") << "drill zak";
    QTest::newRow("click on KONIEC") << "KONIEC";
}

void TestDrillScreen::endingTheProgram()
{
    QFETCH(QString, how);
    auto* start = f.show<StartScreen>(QStringLiteral("start"));
    QVERIFY(start);
    // Two drill screens are opened so that more than one screen is open when the program ends.
    menuItem(start, "mnoz")->trigger();
    menuItem(start, "dod")->trigger();
    auto* s = qobject_cast<DrillScreen*>(f.screens().find(QStringLiteral("dodawanie")));
    QVERIFY(s && QTest::qWaitForWindowActive(s));
    f.answer(s, 12, 13);
    if (how == QLatin1String("start zak")) {
        menuItem(start, "zak")->trigger();
    } else if (how == QLatin1String("drill zak")) {
        menuItem(s, "zak")->trigger();
    } else {
        // Nine more answers make ten; the first tick shows KONIEC, so it can be clicked.
        for (int n = 1; n < 10; ++n)
            f.answer(s, 12, 13);
        tick(blinkTimer(s));
        QVERIFY(endSign(s)->isVisible());
        QTest::mouseClick(endSign(s), Qt::LeftButton);
    }
    // Ending counts one quit, stops the blinking and hides every screen.
    QCOMPARE(f.quits, 1);
    QVERIFY(f.screens().hasEnded());
    QVERIFY(!blinkTimer(s)->isActive());
    QVERIFY(!s->isVisible());
    QVERIFY(!start->isVisible());
    // Runs the pending deferred deletions so the closed screens leave the open list before it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.screens().openScreens().isEmpty());
}

QTEST_MAIN(TestDrillScreen)
#include "tst_drillscreen.moc"
