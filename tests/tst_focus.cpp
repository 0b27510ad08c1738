// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus between windows: each window keeps its own focused control while another
// is in front, gets it back when it returns, and a control that becomes unavailable while its
// window is in the background hands the focus on, so that the window returns ready for keys.
#include "tests/support/screenfixture.h"

#include "widgets/label.h"

#include <QLineEdit>
#include <QPushButton>

class TestFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void windowGetsItsFocusBack_data();
    void windowGetsItsFocusBack();
    void backgroundWindowHandsFocusOn_data();
    void backgroundWindowHandsFocusOn();
    void hiddenInTheBackgroundHandsFocusOn();

private:
    ScreenFixture f;
};

void TestFocus::windowGetsItsFocusBack_data()
{
    QTest::addColumn<QString>("front");  // the window that comes in front and goes again
    QTest::newRow("help screen") << screennames::kHelp;
    QTest::newRow("About box") << screennames::kAbout;
    QTest::newRow("another drill screen") << screennames::kMnozenie;
}

// A game goes on where it was after another window has been in front: the answer box has the
// focus again and the next keys and Enter reach it.
void TestFocus::windowGetsItsFocusBack()
{
    QFETCH(QString, front);
    QVERIFY(f.show(screennames::kStart));
    auto* s = f.show<DrillScreen>(screennames::kDodawanie);
    QVERIFY(s);
    f.random.pushProblem(Operation::Addition, 23, 45);
    pressEnter();
    QCOMPARE(QApplication::focusWidget(), answerBox(s));

    Form* other = f.show(front);
    QVERIFY(other);
    QVERIFY(QApplication::focusWidget() != answerBox(s));
    QCOMPARE(s->focusWidget(), answerBox(s));  // kept while in the background
    other->close();
    // The desktop brings the window back; here the test does.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QCOMPARE(QApplication::focusWidget(), answerBox(s));
    typeKeys(QStringLiteral("68"));
    pressEnter();
    QCOMPARE(verdict(s)->text(), QStringLiteral("Dobrze  BRAWO!"));
}

void TestFocus::backgroundWindowHandsFocusOn_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("next");  // where the focus goes from a disabled "sprawdź"
    // The next available control after Command2 in each screen's tab order.
    QTest::newRow("dodawanie") << screennames::kDodawanie << "Picture2(0)";
    QTest::newRow("mnozenie") << screennames::kMnozenie << "Text1";
    QTest::newRow("odejmowanie") << screennames::kOdejmowanie << "Command1";
}

// "sprawdź" is pressed while its window is behind another (as an assistive tool may press
// it): the focused button, disabled by the check, hands the focus on in that window too.
void TestFocus::backgroundWindowHandsFocusOn()
{
    QFETCH(QString, topic);
    QFETCH(QString, next);
    auto* s = f.show<DrillScreen>(topic);
    QVERIFY(s);
    f.random.pushSomeProblem(s->topic().operation);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    answerBox(s)->setText(QString::number(s->state().z));
    checkButton(s)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(s->focusWidget(), checkButton(s));
    QVERIFY(f.show(screennames::kHelp));
    QVERIFY(!s->isActiveWindow());

    checkButton(s)->click();
    QVERIFY(!checkButton(s)->isEnabled());
    QVERIFY(s->focusWidget());
    QCOMPARE(s->focusWidget()->objectName(), next);

    f.screens().find(screennames::kHelp)->close();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
}

// The tenth answer is checked while the window is behind another: the game end hides the
// focused answer box, and Qt itself moves the focus off a hidden control only in the active
// window. The window hands it on all the same, so the keys are not lost when it returns.
void TestFocus::hiddenInTheBackgroundHandsFocusOn()
{
    auto* s = f.show<DrillScreen>(screennames::kMnozenie);
    QVERIFY(s);
    for (int n = 0; n < kSlotCount - 1; ++n)
        f.answer(s);
    f.random.pushSomeProblem(s->topic().operation);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    answerBox(s)->setText(QString::number(s->state().z));
    QCOMPARE(s->focusWidget(), answerBox(s));
    QVERIFY(f.show(screennames::kHelp));

    checkButton(s)->click();
    QCOMPARE(s->phase(), DrillPhase::Finished);
    QVERIFY(answerBox(s)->isHidden());
    QVERIFY(s->focusWidget());
    QCOMPARE(s->focusWidget()->objectName(), QStringLiteral("Picture2(0)"));
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
