// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game without any window: number text, answers, generators, grading.
#include "rules/drillgame.h"
#include "rules/generators.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/spoken.h"
#include "tests/fuzz/gamesequence.h"
#include "tests/support/phases.h"
#include "tests/support/readoutsigns.h"
#include "tests/support/scriptedrandom.h"

#include <QSet>
#include <QtTest/QTest>
#include <cmath>

// Registering these enums as metatypes lets them be used as QTest data columns and read back with
// QFETCH; addColumn<Answer::Kind>, addColumn<Operation> and addColumn<DrillPhase> need it.
Q_DECLARE_METATYPE(Answer::Kind)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(DrillPhase)

namespace {

// A multiplication game in the given phase, 7 * 8 on view, with i and k as the names say:
// waiting and problem open at i = 3, k = 2; finished at i = 10, k = 2.
void bringTo(DrillGame& game, ScriptedRandom& random, DrillPhase phase)
{
    // Loading first restarts the game at i = 0, k = 0 in the waiting phase and seeds the source
    // once, so playTo always counts from the same start whatever the game held before.
    game.load(random);
    // playTo calls the ask and check callbacks until the target phase is reached; right checks
    // type "56" and wrong ones type "1" against the 7 * 8 on view. The caller relies on playTo
    // using up every scripted value it pushes, since the test checks that random.values is empty
    // afterwards.
    playTo(
        phase, Operation::Multiplication, random, [&] { game.ask(random); },
        [&](bool correct) { game.check(correct ? QStringLiteral("56") : QStringLiteral("1")); }, 3,
        2);
}

}  // namespace

// Each _data slot fills a table that QTest feeds row by row into the slot of the same name.
// Everything here runs on the rules alone, which is why the main at the bottom is the GUI-less
// one.
class TestRules : public QObject
{
    Q_OBJECT
private slots:
    void numberTextForm_data();
    void numberTextForm();
    void parsing_data();
    void parsing();
    void generatorBoundaries_data();
    void generatorBoundaries();
    void generatorRejectsWholeAttempts_data();
    void generatorRejectsWholeAttempts();
    void generatorFrequencies();
    void clockSeededValuesStayBelowOne();
    void grading_data();
    void grading();
    void gameCountsAnswers();
    void spokenTexts_data();
    void spokenTexts();
    void everyOperationInEveryPhase_data();
    void everyOperationInEveryPhase();
    void randomOperationSequences();
};

void TestRules::numberTextForm_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    // A number that is not negative gets a leading blank in the place where a negative one has its
    // minus sign.
    QTest::newRow("positive") << qint64(7) << " 7";
    QTest::newRow("zero") << qint64(0) << " 0";
    QTest::newRow("negative") << qint64(-3) << "-3";
    // 3000000000 is above the 32-bit int maximum of 2147483647, so this row checks that numberText
    // takes the full qint64 and prints every digit.
    QTest::newRow("large count") << qint64(3000000000LL) << " 3000000000";
}

void TestRules::numberTextForm()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(numberText(n), text);
}

void TestRules::parsing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Answer::Kind>("kind");
    QTest::addColumn<int>("value");
    using K = Answer::Kind;
    // Fits rows give the value the text rounds to. DoesNotFit and NotANumber rows put 0 in the
    // value column, but that column is compared only for Fits.
    QTest::newRow("digits") << "68" << K::Fits << 68;
    QTest::newRow("blanks around") << " 12 " << K::Fits << 12;
    QTest::newRow("tab around") << "\t5" << K::Fits << 5;
    QTest::newRow("negative") << "-3" << K::Fits << -3;
    QTest::newRow("plus sign") << "+7" << K::Fits << 7;
    // Halves round to the even neighbour: 2,5 gives 2, 3,5 gives 4 and -2.5 gives -2. A comma and
    // a point both work as the separator.
    QTest::newRow("half down to even (comma)") << "2,5" << K::Fits << 2;
    QTest::newRow("half up to even (comma)") << "3,5" << K::Fits << 4;
    QTest::newRow("half to even (point)") << "2.5" << K::Fits << 2;
    QTest::newRow("negative half") << "-2.5" << K::Fits << -2;
    QTest::newRow("fraction rounds up") << "7.6" << K::Fits << 8;
    // ",5" is 0.5 and rounds to the even 0. A missing integer part is allowed, but a lone
    // separator (see "lone separator") is not.
    QTest::newRow("half rounds to zero") << ",5" << K::Fits << 0;
    QTest::newRow("trailing separator") << "1," << K::Fits << 1;
    QTest::newRow("minus zero") << "-0" << K::Fits << 0;
    QTest::newRow("exponent") << "1e2" << K::Fits << 100;
    QTest::newRow("tiny exponent") << "1e-9" << K::Fits << 0;
    // The accepted range is that of a signed 16-bit value, -32768 to 32767.
    QTest::newRow("largest") << "32767" << K::Fits << 32767;
    QTest::newRow("smallest") << "-32768" << K::Fits << -32768;
    // 32767.5 lies halfway between odd 32767 and even 32768, so it rounds up to 32768. That is one
    // past the top, so the result is DoesNotFit and not a clamped value.
    QTest::newRow("rounds past the top") << "32767.5" << K::DoesNotFit << 0;
    QTest::newRow("exponent too large") << "1e5" << K::DoesNotFit << 0;
    // The exponent is far beyond what a double can hold. This still counts as a number that does
    // not fit rather than as text that is not a number.
    QTest::newRow("huge exponent") << "9e99999999999" << K::DoesNotFit << 0;
    QTest::newRow("negative too large") << "-9e9" << K::DoesNotFit << 0;
    QTest::newRow("empty") << "" << K::NotANumber << 0;
    QTest::newRow("blank") << " " << K::NotANumber << 0;
    QTest::newRow("word") << "abc" << K::NotANumber << 0;
    QTest::newRow("digits then letter") << "12a" << K::NotANumber << 0;
    QTest::newRow("double sign") << "--1" << K::NotANumber << 0;
    QTest::newRow("lone sign") << "-" << K::NotANumber << 0;
    QTest::newRow("lone separator") << "," << K::NotANumber << 0;
    QTest::newRow("two separators") << "1,2,3" << K::NotANumber << 0;
    QTest::newRow("exponent without digits") << "1e" << K::NotANumber << 0;
    QTest::newRow("exponent without mantissa") << "e5" << K::NotANumber << 0;
    QTest::newRow("blank inside") << "1 2" << K::NotANumber << 0;
    // Only ASCII digits count. Digits from other scripts make the whole text NotANumber.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("١٢") << K::NotANumber << 0;
}

void TestRules::parsing()
{
    QFETCH(QString, typed);
    QFETCH(Answer::Kind, kind);
    QFETCH(int, value);
    const Answer answer = parseAnswer(typed);
    QCOMPARE(answer.kind, kind);
    // isNumeric must agree with parseAnswer, so it is true for DoesNotFit as well as for Fits.
    QCOMPARE(isNumeric(typed), kind != Answer::Kind::NotANumber);
    if (kind == Answer::Kind::Fits)
        QCOMPARE(int(answer.value), value);
}

void TestRules::generatorBoundaries_data()
{
    // Two values per attempt; each row is one attempt that must be accepted as given.
    QTest::addColumn<Operation>("op");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    // top is the largest float below 1.0, the highest value the random source may return.
    // clockSeededValuesStayBelowOne checks that the real source stays below 1.
    const float top = std::nextafter(1.0f, 0.0f);
    // Each row pins one end of the ranges that generatorFrequencies checks. For addition both
    // addends lie in 11..99, so the extreme sum is 110.
    QTest::newRow("addition 11 + 99") << Operation::Addition << 1.0f << 0.99f << 11 << 99 << 110;
    QTest::newRow("addition 99 + 11") << Operation::Addition << top << 0.11f << 99 << 11 << 110;
    QTest::newRow("addition smallest") << Operation::Addition << 0.12f << 0.11f << 11 << 11 << 22;
    // Subtraction rows reach minuend 101, subtrahend 1 and 90, and differences 100 and 11. These
    // are the ends of the ranges checked in generatorFrequencies.
    QTest::newRow("subtraction 101 - 1")
        << Operation::Subtraction << top << 0.0f << 101 << 1 << 100;
    QTest::newRow("subtraction 101 - 90")
        << Operation::Subtraction << top << 0.89f << 101 << 90 << 11;
    // 11 * 0 and 1 * 10 hit both ends of the factor ranges 1..11 and 0..10, including a zero
    // product.
    QTest::newRow("multiplication 11 * 0")
        << Operation::Multiplication << top << 0.0f << 11 << 0 << 0;
    QTest::newRow("multiplication 1 * 10")
        << Operation::Multiplication << 0.0f << top << 1 << 10 << 10;
    // 121 : 11 is the largest dividend and divisor. 11 : 11 is the only case in which a quotient
    // of 1 is allowed.
    QTest::newRow("division 121 : 11") << Operation::Division << top << top << 121 << 11 << 11;
    QTest::newRow("division 11 : 1") << Operation::Division << top << 0.0f << 11 << 1 << 11;
    QTest::newRow("division 11 : 11") << Operation::Division << 0.0f << top << 11 << 11 << 1;
}

void TestRules::generatorBoundaries()
{
    QFETCH(Operation, op);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    ScriptedRandom random;
    // 1.0 itself never comes from the source; the row uses it only where a draw is exact.
    random.values << std::min(r1, std::nextafter(1.0f, 0.0f)) << r2;
    const Problem p = drawProblem(op, random);
    // Two draws means the first attempt was accepted, with no retry.
    QCOMPARE(random.drawn, 2);
    QCOMPARE(int(p.x), x);
    QCOMPARE(int(p.y), y);
    QCOMPARE(int(p.z), z);
}

void TestRules::generatorRejectsWholeAttempts_data()
{
    // A rejected first attempt, then an accepted one: both numbers are drawn afresh.
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QList<float>>("rejected");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // valueFor builds a source value from its three arguments. Each list holds the two values of
    // one attempt that the generator must reject.
    const auto v = &ScriptedRandom::valueFor;
    QTest::newRow("addition: addend 10 rejected")
        << Operation::Addition << QList<float>{v(60, 100, 10.5), v(10, 100, 0.5)} << 11 << 11;
    QTest::newRow("addition: other addend 10 rejected")
        << Operation::Addition << QList<float>{v(60, 100, 10.5), v(50, 100, 0.5)} << 11 << 11;
    QTest::newRow("subtraction: difference 10 rejected")
        << Operation::Subtraction << QList<float>{v(50, 100, 1.5), v(40, 100, 1.5)} << 12 << 1;
    QTest::newRow("subtraction: negative rejected")
        << Operation::Subtraction << QList<float>{v(5, 100, 1.5), v(40, 100, 1.5)} << 12 << 1;
    QTest::newRow("division: dividend 10 rejected")
        << Operation::Division << QList<float>{v(5, 10, 1.5), v(2, 10, 1.5)} << 11 << 1;
}

void TestRules::generatorRejectsWholeAttempts()
{
    QFETCH(Operation, op);
    QFETCH(QList<float>, rejected);
    QFETCH(int, x);
    QFETCH(int, y);
    ScriptedRandom random;
    random.values = rejected;
    // pushProblem queues the values of the attempt that should be accepted with x and y, after the
    // rejected pair.
    random.pushProblem(op, x, y);
    const Problem p = drawProblem(op, random);
    // Four draws, two per attempt, shows that a rejection redraws both numbers and not only the
    // one that failed.
    QCOMPARE(random.drawn, 4);
    QCOMPARE(int(p.x), x);
    QCOMPARE(int(p.y), y);
}

void TestRules::generatorFrequencies()
{
    // Counts attempts with a fixed seed; tolerances are several standard deviations wide.
    struct Counting final : RandomSource
    {
        ClockSeededRandom inner;
        qint64 drawn = 0;
        float next() override
        {
            ++drawn;
            return inner.next();
        }
        // Left empty, so the fixed seed set below is kept even if seedFromClock is called.
        void seedFromClock() override {}
    } random;
    // A fixed seed makes all the acceptance rates and distinct counts below repeatable from run to
    // run.
    random.inner.seed(20261213u);
    const int problems = 200000;

    // Returns problems per attempt. Each attempt draws two values, so attempts = drawn / 2. For
    // example, 200000 problems from 1000000 draws means 500000 attempts and a rate of 0.4.
    auto acceptance = [&](Operation op, QSet<int>* distinct, auto&& check) {
        random.drawn = 0;
        for (int n = 0; n < problems; ++n) {
            const Problem p = drawProblem(op, random);
            check(p);
            // Division collects dividends and the other operations collect results, so the size of
            // the set shows how much of the range was reached.
            if (distinct)
                distinct->insert(op == Operation::Division ? p.x : p.z);
        }
        return double(problems) / double(random.drawn / 2);
    };

    int sum110 = 0;
    const double addition = acceptance(Operation::Addition, nullptr, [&](const Problem& p) {
        QVERIFY(p.x >= 11 && p.x <= 99 && p.y >= 11 && p.y <= 99 && p.x + p.y == p.z);
        // Checks that the largest sum, 99 + 11 or 11 + 99, actually occurs and is not lost to a
        // rounding edge.
        sum110 += p.z == 110;
    });
    QVERIFY2(std::abs(addition - 0.39605) < 0.005, qPrintable(QString::number(addition)));
    QVERIFY(sum110 > 0);

    const double subtraction = acceptance(Operation::Subtraction, nullptr, [](const Problem& p) {
        QVERIFY(p.x >= 12 && p.x <= 101 && p.y >= 1 && p.y <= 90 && p.z >= 11 && p.z <= 100);
    });
    QVERIFY2(std::abs(subtraction - 0.4005) < 0.005, qPrintable(QString::number(subtraction)));

    QSet<int> products;
    const double multiplication =
        acceptance(Operation::Multiplication, &products, [](const Problem& p) {
            QVERIFY(p.x >= 1 && p.x <= 11 && p.y >= 0 && p.y <= 10 && p.x * p.y == p.z);
        });
    // Exactly 1.0 means every multiplication attempt is accepted. The exact comparison holds only
    // because drawn is then exactly twice the number of problems.
    QCOMPARE(multiplication, 1.0);
    // The 200000 multiplication problems must reach exactly 53 distinct products.
    QCOMPARE(products.size(), 53);

    QSet<int> dividends;
    const double division = acceptance(Operation::Division, &dividends, [](const Problem& p) {
        QVERIFY(p.y >= 1 && p.y <= 11 && p.x >= 11 && p.x <= 121 && p.z * p.y == p.x);
        // A quotient of 1 is only allowed for 11 : 11, which keeps 1 : 1 up to 10 : 10 out.
        QVERIFY(p.z != 1 || p.x == 11);
    });
    QVERIFY2(std::abs(division - 0.8275) < 0.005, qPrintable(QString::number(division)));
    // The 200000 division problems must reach exactly 43 distinct dividends.
    QCOMPARE(dividends.size(), 43);
}

void TestRules::clockSeededValuesStayBelowOne()
{
    // Seeded from the clock, so each run sees different values. The bounds below hold for any
    // seed.
    ClockSeededRandom random;
    random.seedFromClock();
    float highest = 0.0f;
    for (int n = 0; n < 1000000; ++n) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        highest = std::max(highest, r);
    }
    // Over a million draws the top of the range must actually be reached, which shows that values
    // are not squeezed into a smaller interval.
    QVERIFY(highest > 0.999f);
}

void TestRules::grading_data()
{
    // k is the number of wrong answers next to 10 right ones. The rows sit on both sides of each
    // grade's boundary, and k = 10 lands exactly on 50 percent.
    QTest::addColumn<qint64>("k");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no mistakes") << qint64(0) << "Świetnie! 6";
    QTest::newRow("1") << qint64(1) << "Bardzo dobrze! 5";
    QTest::newRow("2") << qint64(2) << "Nieźle! 4";
    QTest::newRow("3") << qint64(3) << "Nieźle! 4";
    QTest::newRow("4") << qint64(4) << "Dostatecznie! 3";
    QTest::newRow("10 gives exactly 50") << qint64(10) << "Dostatecznie! 3";
    QTest::newRow("11") << qint64(11) << "Poucz się! 2";
    QTest::newRow("23") << qint64(23) << "Poucz się! 2";
    QTest::newRow("24") << qint64(24) << "Naucz się! 1";
    // Five billion does not fit in 32 bits, so this row checks that scorePercentFor takes k as
    // 64-bit.
    QTest::newRow("very many") << qint64(5000000000LL) << "Naucz się! 1";
}

void TestRules::grading()
{
    QFETCH(qint64, k);
    QFETCH(QString, caption);
    QCOMPARE(gradeCaption(scorePercentFor(10, k)), caption);
}

void TestRules::gameCountsAnswers()
{
    ScriptedRandom random;
    DrillGame game(Operation::Multiplication);
    game.load(random);
    // load seeds the source exactly once.
    QCOMPARE(random.seeds, 1);
    // A check before any ask has no problem to judge. It returns NoProblem and counts nothing.
    QCOMPARE(game.check(QStringLiteral("5")).verdict, CheckOutcome::Verdict::NoProblem);

    random.pushProblem(Operation::Multiplication, 7, 8);
    game.ask(random);
    QCOMPARE(game.phase(), DrillPhase::ProblemOpen);
    // Text that is not a number leaves the problem open so the player can type again, and k does
    // not change.
    QCOMPARE(game.check(QStringLiteral("x")).verdict, CheckOutcome::Verdict::NotANumber);
    QCOMPARE(game.phase(), DrillPhase::ProblemOpen);
    // A number too large for 16 bits is simply wrong.
    QCOMPARE(game.check(QStringLiteral("1e5")).verdict, CheckOutcome::Verdict::Wrong);
    // A wrong answer raises k and closes the problem, so the next ask is needed.
    QCOMPARE(game.state().k, 1);
    QCOMPARE(game.phase(), DrillPhase::WaitingForProblem);

    for (int n = 0; n < 10; ++n) {
        random.pushProblem(Operation::Multiplication, 7, 8);
        game.ask(random);
        const CheckOutcome outcome = game.check(QStringLiteral("56"));
        QCOMPARE(outcome.verdict, CheckOutcome::Verdict::Correct);
        // filledSlot is the index of the slot the correct answer fills, 0 to 9, in the order the
        // answers were given.
        QCOMPARE(outcome.filledSlot, n);
        QCOMPARE(outcome.finished, n == 9);
        // The tenth correct answer carries the grade, so no caller can forget it.
        QCOMPARE(outcome.grade, n == 9 ? QStringLiteral("Bardzo dobrze! 5") : QString());
    }
    QCOMPARE(game.phase(), DrillPhase::Finished);
    // After the end, checking is refused and i stays at 10.
    QCOMPARE(game.check(QStringLiteral("56")).verdict, CheckOutcome::Verdict::NoProblem);
    QCOMPARE(game.state().i, 10);
    // reset clears both counters and returns to waiting without a new load.
    game.reset();
    QCOMPARE(game.state().i, 0);
    QCOMPARE(game.state().k, 0);
    QCOMPARE(game.phase(), DrillPhase::WaitingForProblem);
}

void TestRules::spokenTexts_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The earlier answers are played on the same problem: right ones type state().z and wrong ones
    // type "999".
    QTest::addColumn<int>("rightBefore");  // correct answers given before this problem
    QTest::addColumn<int>("wrongBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");  // said when the problem is asked
    QTest::addColumn<QString>("outcome");  // said when the answer is checked
    QTest::addColumn<QString>("end");      // said when the game ends
    using O = Operation;
    QTest::newRow("addition, right") << O::Addition << 28 << 75 << 0 << 0 << "103"
                                     << "28 plus 75"
                                     << "Dobrze! Serce numer 1, jeszcze 9."
                                     << "";
    QTest::newRow("addition, wrong") << O::Addition << 28 << 75 << 2 << 0 << "130"
                                     << "28 plus 75"
                                     << "Źle, wynik to 103. Złych 1."
                                     << "";
    QTest::newRow("subtraction") << O::Subtraction << 91 << 14 << 3 << 4 << "77"
                                 << "91 minus 14"
                                 << "Dobrze! Serce numer 4, jeszcze 6."
                                 << "";
    QTest::newRow("multiplication, by 0") << O::Multiplication << 6 << 0 << 0 << 1 << "6"
                                          << "6 razy 0"
                                          << "Źle, wynik to 0. Złych 2."
                                          << "";
    QTest::newRow("division") << O::Division << 56 << 8 << 0 << 0 << "7"
                              << "56 podzielić przez 8"
                              << "Dobrze! Serce numer 1, jeszcze 9."
                              << "";
    QTest::newRow("the ninth leaves one") << O::Addition << 11 << 11 << 8 << 0 << "22"
                                          << "11 plus 11"
                                          << "Dobrze! Serce numer 9, jeszcze 1."
                                          << "";
    QTest::newRow("not a number says nothing") << O::Addition << 11 << 11 << 0 << 0 << "x"
                                               << "11 plus 11"
                                               << ""
                                               << "";
    // The tenth right answer says no verdict of its own: the end, grade first.
    QTest::newRow("the end, grade 6") << O::Multiplication << 7 << 8 << 9 << 0 << "56"
                                      << "7 razy 8"
                                      << ""
                                      << "Koniec gry, ocena 6. Świetnie! Dobrych 10, złych 0. Aby "
                                         "zagrać jeszcze raz, naciśnij F10 i wybierz nowa.";
    QTest::newRow("the end, grade 5") << O::Addition << 20 << 30 << 9 << 1 << "50"
                                      << "20 plus 30"
                                      << ""
                                      << "Koniec gry, ocena 5. Bardzo dobrze! Dobrych 10, złych 1. "
                                         "Aby zagrać jeszcze raz, naciśnij F10 i wybierz nowa.";
    QTest::newRow("the end, grade 1") << O::Division << 56 << 8 << 9 << 24 << "7"
                                      << "56 podzielić przez 8"
                                      << ""
                                      << "Koniec gry, ocena 1. Naucz się! Dobrych 10, złych 24. "
                                         "Aby zagrać jeszcze raz, naciśnij F10 i wybierz nowa.";
}

void TestRules::spokenTexts()
{
    QFETCH(Operation, operation);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, rightBefore);
    QFETCH(int, wrongBefore);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    QFETCH(QString, outcome);
    QFETCH(QString, end);
    ScriptedRandom random;
    DrillGame game(operation);
    game.load(random);
    for (int n = 0; n < rightBefore + wrongBefore; ++n) {
        random.pushProblem(operation, x, y);
        game.ask(random);
        // "999" is wrong for every row, since each row's result is at most 103.
        game.check(n < rightBefore ? QString::number(game.state().z) : QStringLiteral("999"));
    }
    random.pushProblem(operation, x, y);
    // ask must succeed here. None of the rows reaches 10 right answers before this problem.
    QVERIFY(game.ask(random));
    QCOMPARE(spoken::problem(operation, game.state()), problem);
    const CheckOutcome checked = game.check(typed);
    // The word for a slot is passed in by the caller, so the same outcome text serves any slot
    // name.
    QCOMPARE(spoken::outcome(game.state(), checked, QStringLiteral("Serce")), outcome);
    // Only the tenth right answer ends the game. That needs 9 right answers before and a right one
    // typed, so exactly the rows with a non-empty end text finish.
    QCOMPARE(checked.finished, !end.isEmpty());
    if (checked.finished)
        QCOMPARE(spoken::gameEnd(game.state()), end);
    // readOutSign must find nothing in any of the three texts, whether the text is filled or
    // empty.
    for (const QString& said : {problem, outcome, end})
        QVERIFY2(readOutSign(said).isEmpty(), qPrintable(said));
}

void TestRules::everyOperationInEveryPhase_data()
{
    QTest::addColumn<DrillPhase>("phase");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("result");  // "refused", a verdict, or the grade
    QTest::addColumn<DrillPhase>("phaseAfter");
    QTest::addColumn<int>("i");
    QTest::addColumn<qint64>("k");
    // newProblem rows must show the scripted 3 * 4. The other rows must still show the 7 * 8 left
    // by bringTo.
    QTest::addColumn<bool>("newProblem");  // x, y and z drawn afresh (3 * 4 is scripted)

    const DrillPhase W = DrillPhase::WaitingForProblem;
    const DrillPhase P = DrillPhase::ProblemOpen;
    const DrillPhase F = DrillPhase::Finished;
    // clang-format off
    QTest::newRow("waiting: ask")            << W << "ask"          << "asked"       << P << 3 << qint64(2) << true;
    QTest::newRow("waiting: check right")    << W << "check 56"     << "NoProblem"   << W << 3 << qint64(2) << false;
    QTest::newRow("waiting: check word")     << W << "check x"      << "NoProblem"   << W << 3 << qint64(2) << false;
    QTest::newRow("waiting: reset")          << W << "reset"        << ""            << W << 0 << qint64(0) << false;
    QTest::newRow("waiting: load")           << W << "load"         << ""            << W << 0 << qint64(0) << false;
    // A second ask while a problem is open is refused. It draws nothing and keeps 7 * 8.
    QTest::newRow("open: ask again")         << P << "ask"          << "refused"     << P << 3 << qint64(2) << false;
    // A correct answer moves i from 3 to 4, filling slot 3, and goes back to waiting.
    QTest::newRow("open: check right")       << P << "check 56"     << "Correct"     << W << 4 << qint64(2) << false;
    QTest::newRow("open: check wrong")       << P << "check 55"     << "Wrong"       << W << 3 << qint64(3) << false;
    // A number beyond the 16-bit range is judged Wrong and raises k, unlike NotANumber, which
    // keeps the problem open.
    QTest::newRow("open: check too large")   << P << "check 1e5"    << "Wrong"       << W << 3 << qint64(3) << false;
    QTest::newRow("open: check word")        << P << "check x"      << "NotANumber"  << P << 3 << qint64(2) << false;
    // "check " followed by nothing passes an empty string to check, which is NotANumber.
    QTest::newRow("open: check empty")       << P << "check "       << "NotANumber"  << P << 3 << qint64(2) << false;
    QTest::newRow("open: reset")             << P << "reset"        << ""            << W << 0 << qint64(0) << false;
    QTest::newRow("open: load")              << P << "load"         << ""            << W << 0 << qint64(0) << false;
    // Once 10 right answers are given, ask is refused, so no eleventh problem is drawn.
    QTest::newRow("finished: ask (eleventh)") << F << "ask"         << "refused"     << F << 10 << qint64(2) << false;
    QTest::newRow("finished: check right")   << F << "check 56"     << "NoProblem"   << F << 10 << qint64(2) << false;
    QTest::newRow("finished: check wrong")   << F << "check 1"      << "NoProblem"   << F << 10 << qint64(2) << false;
    // reset and load both leave any phase for waiting with zero counters. They draw nothing, so
    // the old 7 * 8 stays in the state.
    QTest::newRow("finished: reset")         << F << "reset"        << ""            << W << 0 << qint64(0) << false;
    QTest::newRow("finished: load")          << F << "load"         << ""            << W << 0 << qint64(0) << false;
    // clang-format on
}

// What each operation of the rules may change in each phase; a refused one changes nothing
// and draws nothing.
void TestRules::everyOperationInEveryPhase()
{
    QFETCH(DrillPhase, phase);
    QFETCH(QString, operation);
    QFETCH(QString, result);
    QFETCH(DrillPhase, phaseAfter);
    QFETCH(int, i);
    QFETCH(qint64, k);
    QFETCH(bool, newProblem);

    ScriptedRandom random;
    DrillGame game(Operation::Multiplication);
    bringTo(game, random, phase);
    QCOMPARE(game.phase(), phase);
    // bringTo must have used up all its scripted values. drawn is taken now so that only the draws
    // of the operation under test are counted.
    QVERIFY(random.values.isEmpty());
    const int drawn = random.drawn;
    // Queuing 3 * 4, which differs from 7 * 8, makes any new draw visible in x and z.
    random.pushProblem(Operation::Multiplication, 3, 4);

    QString got;
    if (operation == QLatin1String("ask")) {
        got = game.ask(random) ? QStringLiteral("asked") : QStringLiteral("refused");
    } else if (operation.startsWith(QLatin1String("check "))) {
        // The array is indexed by the verdict's integer value, so its order has to follow the
        // order of CheckOutcome::Verdict.
        static const char* const verdicts[] = {"NoProblem", "NotANumber", "Correct", "Wrong"};
        const CheckOutcome out = game.check(operation.mid(6));
        got = QLatin1String(verdicts[int(out.verdict)]);
        // A correct answer fills slot 3, the value i had before. Every other verdict reports -1.
        QCOMPARE(out.filledSlot, out.verdict == CheckOutcome::Verdict::Correct ? 3 : -1);
        // No row reaches the tenth right answer, since i is at most 3 before checking.
        QVERIFY(!out.finished);
    } else if (operation == QLatin1String("reset")) {
        game.reset();
    } else {
        game.load(random);
    }
    QCOMPARE(got, result);
    QCOMPARE(game.phase(), phaseAfter);
    QCOMPARE(int(game.state().i), i);
    QCOMPARE(game.state().k, k);
    // A new problem costs exactly two draws, one accepted attempt of 3 * 4. Every other operation,
    // load included, draws nothing.
    QCOMPARE(random.drawn - drawn, newProblem ? 2 : 0);
    QCOMPARE(int(game.state().x), newProblem ? 3 : 7);
    QCOMPARE(int(game.state().z), newProblem ? 12 : 56);
}

// The seeded twin of the fuzz target fuzz_game: random sequences of every operation.
void TestRules::randomOperationSequences()
{
    // A fixed seed makes the 3000 sequences, and any failure they find, the same on every run.
    std::mt19937 rng(20261213u);
    gamesequence::Reach reach;
    for (int run = 0; run < 3000; ++run) {
        // Each sequence is 0 to 399 bytes long, so empty input is covered as well.
        std::vector<std::uint8_t> bytes(std::size_t(rng() % 400));
        // Mostly asks and right answers, so that many games reach their end and go beyond.
        for (std::uint8_t& b : bytes)
            b = std::uint8_t(rng() % 3 ? (rng() % 2 ? 0 : rng() % 64 * 4) : rng());
        // play returns an empty string when the sequence passes, or else a description of the
        // failure. reach adds up over all runs.
        const QString failure = gamesequence::play(bytes.data(), bytes.size(), &reach);
        QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(failure)));
    }
    // The sequences reached the finished state and tried operations there.
    qInfo("%d games finished, %d operations tried after the end", reach.finishes,
          reach.afterFinish);
    // Requiring more than 100 finished games and more than 1000 operations after the end shows
    // that the generated sequences really test the finished phase.
    QVERIFY(reach.finishes > 100 && reach.afterFinish > 1000);
}

// The rules need no widgets, so a core application is enough to run the tests.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
