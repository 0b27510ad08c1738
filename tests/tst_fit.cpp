// SPDX-License-Identifier: GPL-3.0-or-later
// Every text fits its designed control in every language, in the font the program really
// draws with, broken as the label breaks it (at blanks only). What a drill screen writes into
// its labels, at its widest, stands on one line: the counters at 10 right and at two-digit
// wrong answers, the praise, each grade and the longest wrong-answer line. Every other label
// of every window keeps its lines within its area, and every button's caption within the
// button. Run on Linux, and in the Windows build under Wine both on the offscreen platform and
// on Windows' own (whose fonts come through GDI, hinted to whole pixels).
#include "widgets/label.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "menu/startscreen.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "tests/support/screenfixture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRegularExpression>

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

const QStringList kLanguages{QStringLiteral("pl"), QStringLiteral("uk"), QStringLiteral("en")};

QString describe(const QString& text, const QStringList& lines, const QWidget* control,
                 qreal width)
{
    return QStringLiteral("„%1” breaks into „%2” in %3 px (%4 px wide in %5)")
        .arg(text, lines.join(QStringLiteral("” „")))
        .arg(control->contentsRect().width())
        .arg(width)
        .arg(QFontInfo(control->font()).family());
}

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
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();

private:
    // Switches the program's language, as the language menu does.
    bool speak(const QString& language)
    {
        const bool ok = f.program().translations().use(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return ok;
    }
    ScreenFixture f;
};

void TestFit::textsStandOnOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    for (const QString& language : kLanguages) {
    // The texts as the program writes them in that language.
    QVERIFY(f.program().translations().use(language));
    for (const WidestProblem& p : kWidestProblems) {
        const TopicDescription& t = topic(p.operation);
        const auto row = [&](const QString& what, const char* label, const QString& text) {
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + t.name + QLatin1Char(' ') + what))
                << language << p.operation << QString::fromLatin1(label) << text;
        };
        row(QStringLiteral("right 10"), "Label4", feedback::correctCount(10));
        row(QStringLiteral("wrong 99"), "Label5", feedback::wrongCount(99));
        row(QStringLiteral("praise"), "Label3", feedback::praise());
        for (float score : kGradeScores)
            row(QStringLiteral("grade %1").arg(gradeFor(score)), "Label3", gradeCaption(score));
        row(QStringLiteral("wrong line"), "Label3",
            feedback::wrongLine(numberText(p.x), t.operatorText, numberText(p.y), qint16(p.z)));
    }
    }
    QVERIFY(f.program().translations().use(QStringLiteral("pl")));
}

void TestFit::textsStandOnOneLine()
{
    QFETCH(QString, language);
    QFETCH(Operation, operation);
    QFETCH(QString, label);
    QFETCH(QString, text);

    QVERIFY(speak(language));
    auto* s = f.show<DrillScreen>(topic(operation).name);
    QVERIFY(s);
    auto* shown = s->findChild<Label*>(label);
    QVERIFY(shown);
    shown->setText(text);
    const QStringList lines = shown->shownLines();
    const QFontMetricsF metrics(shown->font());
    QVERIFY2(lines.size() == 1,
             qPrintable(describe(text, lines, shown, metrics.horizontalAdvance(text))));
    QVERIFY(metrics.height() <= shown->contentsRect().height());
}

void TestFit::everyTextFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QStringList screens{StartScreen::kName, HelpScreen::kName, AboutBox::kName};
    for (Operation operation : allOperations())
        screens << topic(operation).name;
    for (const QString& language : kLanguages) {
        for (const QString& screen : screens)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(screen)) << language << screen;
    }
}

// Each label's lines stand within its area: none wider than it, and no more of them than its
// height holds (or than the designed Polish text takes, where the design itself has more);
// each button's caption, without its access-key mark, within the button (or no wider than the
// designed caption).
void TestFit::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    QFETCH(QString, screen);

    QVERIFY(speak(QStringLiteral("pl")));
    Form* s = f.show(screen);
    QVERIFY(s);
    QHash<const Label*, qsizetype> designedLines;
    for (const Label* label : s->findChildren<Label*>())
        designedLines[label] = label->shownLines().size();
    const auto captionWidth = [](const QPushButton* button) {
        QString caption = button->text();
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return QFontMetricsF(button->font()).horizontalAdvance(caption);
    };
    QHash<const QPushButton*, qreal> designedWidth;
    for (const QPushButton* button : s->findChildren<QPushButton*>())
        designedWidth[button] = captionWidth(button);
    QVERIFY(speak(language));

    int checked = 0;
    for (const Label* label : s->findChildren<Label*>()) {
        if (label->text().trimmed().isEmpty())
            continue;
        ++checked;
        const QFontMetricsF metrics(label->font());
        const QRect area = label->textArea();
        const QStringList lines = label->shownLines();
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= area.width(),
                     qPrintable(label->objectName() + QLatin1Char(' ') +
                                describe(label->text(), lines, label,
                                         metrics.horizontalAdvance(line))));
        }
        const qreal height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
        QVERIFY2(height <= area.height() || lines.size() <= designedLines.value(label),
                 qPrintable(QStringLiteral("%1: %2 lines, %3 px high in %4 px: „%5”")
                                .arg(label->objectName())
                                .arg(lines.size())
                                .arg(height)
                                .arg(area.height())
                                .arg(lines.join(QStringLiteral("” „")))));
    }
    for (const QPushButton* button : s->findChildren<QPushButton*>()) {
        if (button->text().isEmpty())
            continue;
        ++checked;
        const qreal width = captionWidth(button);
        // The frame may be touched, and no caption need be narrower than the designed one: the
        // designed "&System Info..." takes 82.4 of its 83 px on Linux, and 84 under Wine.
        QVERIFY2(width <= std::max(qreal(button->width()), designedWidth.value(button)),
                 qPrintable(QStringLiteral("%1: „%2” is %3 px wide, the button %4 px")
                                .arg(button->objectName(), button->text())
                                .arg(width)
                                .arg(button->width())));
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
