// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of every window in its key states, for reviewing the looks, the same at every
// run (the same problems too), so that two versions' pictures compare pixel by pixel; Polish
// in the folder, each other language in a folder of its own (uk/, en/):
//   screenshots OUTPUT_FOLDER
#include "app/program.h"
#include "drill/drillscreen.h"
#include "drill/topics.h"
#include "rules/randomsource.h"
#include "tests/support/controls.h"
#include "tests/support/recordedmessages.h"
#include "tests/support/screennames.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

// One series from a fixed seed: the reseeding from the clock as a drill screen opens is left out.
class FixedSeries final : public RandomSource
{
public:
    float next() override { return m_random.next(); }
    void seedFromClock() override {}

private:
    ClockSeededRandom m_random;
};

bool save(QWidget* w, const QDir& dir, const QString& name)
{
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

// Every window of a program started in `language`, in `dir`.
bool writeAll(const QString& language, const QDir& dir)
{
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    FixedSeries random;
    QStringList messages;
    RecordedMessages noBox(messages);
    Program::Surroundings surroundings;
    surroundings.random = &random;
    surroundings.messages = &noBox;
    surroundings.quit = [] {};
    surroundings.uiLanguages = QStringList{language};
    Program program(std::move(surroundings));
    ScreenRegister& screens = program.screens();

    bool ok = save(screens.show(screennames::kStart), dir, QStringLiteral("start"));
    ok &= save(screens.show(screennames::kHelp), dir, QStringLiteral("pomoc"));
    ok &= save(screens.show(screennames::kAbout), dir, QStringLiteral("frmAbout"));

    for (Operation op : allOperations()) {
        const QString name = topic(op).name;
        auto* s = qobject_cast<DrillScreen*>(screens.show(name));
        ok &= save(s, dir, name + QStringLiteral("-1-fresh"));
        askButton(s)->click();
        ok &= save(s, dir, name + QStringLiteral("-2-problem"));
        answerBox(s)->setText(QString::number(s->state().z + 1));
        checkButton(s)->click();
        ok &= save(s, dir, name + QStringLiteral("-3-wrong"));
        for (int n = 0; n < 4; ++n) {
            askButton(s)->click();
            answerBox(s)->setText(QString::number(s->state().z));
            checkButton(s)->click();
        }
        ok &= save(s, dir, name + QStringLiteral("-4-progress"));
        while (s->phase() != DrillPhase::Finished) {
            askButton(s)->click();
            answerBox(s)->setText(QString::number(s->state().z));
            checkButton(s)->click();
        }
        blinkTimer(s)->stop();
        tick(blinkTimer(s));
        ok &= save(s, dir, name + QStringLiteral("-5-finale"));
        s->close();
    }
    return ok;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QApplication::setQuitOnLastWindowClosed(false);
    // Polish, the design, in the folder itself; each translation in a folder of its own.
    bool ok = true;
    for (const Language& language : languages()) {
        const bool polish = language.code == QLatin1String("pl");
        ok &= writeAll(language.code, polish ? dir : QDir(dir.filePath(language.code)));
    }
    return ok ? 0 : 1;
}
