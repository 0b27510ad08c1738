// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a drill screen writes into its labels, at its widest, stands on one line of its
// label in the font the program really draws with, broken as the label breaks it: the
// counters at 10 right and at two-digit wrong answers, the praise, each grade and the
// longest wrong-answer line. Run on Linux, and in the Windows build under Wine both on the
// offscreen platform and on Windows' own (whose fonts come through GDI, hinted to whole
// pixels).
#include "widgets/label.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "tests/support/screenfixture.h"

#include <QFontInfo>
#include <QFontMetricsF>

Q_DECLARE_METATYPE(Operation)

namespace {

// The widest wrong-answer line each generator can bring: the most digits its problems have
// (every face in question has digits of one width).
struct WidestProblem
{
    Operation operation;
    int x, y, z;
};
constexpr WidestProblem kWidestProblems[] = {
    {Operation::Addition, 99, 11, 110},       // "Źle bo 99 + 11= 110"
    {Operation::Subtraction, 101, 12, 89},    // "Źle bo 101 - 12= 89"
    {Operation::Multiplication, 11, 10, 110}, // "Źle bo 11 * 10= 110"
    {Operation::Division, 121, 11, 11},       // "Źle bo 121 : 11= 11"
};

// One score for each grade, 1 to 6.
constexpr float kGradeScores[] = {0, 40, 60, 80, 95, 100};

}  // namespace

class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        f.install();
        qInfo("design font: %s", qPrintable(QFontInfo(design::font({9.75, false, false})).family()));
    }
    // Each screen stays open for its rows: under Wine every new window takes seconds.
    void cleanupTestCase() { f.reset(); }

    void textsStandOnOneLine_data();
    void textsStandOnOneLine();

private:
    ScreenFixture f;
};

void TestFit::textsStandOnOneLine_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    for (const WidestProblem& p : kWidestProblems) {
        const TopicDescription& t = topic(p.operation);
        const auto row = [&](const QString& what, const char* label, const QString& text) {
            QTest::newRow(qPrintable(t.name + QLatin1Char(' ') + what))
                << p.operation << QString::fromLatin1(label) << text;
        };
        row(QStringLiteral("right 10"), "Label4", feedback::correctCount(10));
        row(QStringLiteral("wrong 99"), "Label5", feedback::wrongCount(99));
        row(QStringLiteral("praise"), "Label3", feedback::kPraise);
        for (float score : kGradeScores)
            row(QStringLiteral("grade %1").arg(gradeFor(score)), "Label3", gradeCaption(score));
        row(QStringLiteral("wrong line"), "Label3",
            feedback::wrongLine(numberText(p.x), t.operatorText, numberText(p.y), qint16(p.z)));
    }
}

void TestFit::textsStandOnOneLine()
{
    QFETCH(Operation, operation);
    QFETCH(QString, label);
    QFETCH(QString, text);

    auto* s = f.show<DrillScreen>(topic(operation).name);
    QVERIFY(s);
    auto* shown = s->findChild<Label*>(label);
    QVERIFY(shown);
    shown->setText(text);
    const QStringList lines = shown->shownLines();
    const QFontMetricsF metrics(shown->font());
    QVERIFY2(lines.size() == 1,
             qPrintable(QStringLiteral("„%1” breaks into „%2” in %3 px (%4 px wide in %5)")
                            .arg(text, lines.join(QStringLiteral("” „")))
                            .arg(shown->contentsRect().width())
                            .arg(metrics.horizontalAdvance(text))
                            .arg(QFontInfo(shown->font()).family())));
    QVERIFY(metrics.height() <= shown->contentsRect().height());
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
