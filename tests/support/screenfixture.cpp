// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/screenfixture.h"

#include "drill/topics.h"
#include "tests/support/phases.h"
#include "tests/support/quietplatform.h"

#include <QLineEdit>
#include <QPushButton>

ScreenFixture::Surroundings::Surroundings(ScreenFixture& f)
    : random(&f.random), messageBox([&f](const QString& prompt) { f.messages << prompt; }),
      quit([&f] { ++f.quits; }), platform(AboutBox::PlatformFactory())
{
}

void ScreenFixture::install()
{
    quietOffscreenPlatform();
    registerProgram();
    m_surroundings.reset();
    m_surroundings.emplace(*this);
}

void ScreenFixture::reset()
{
    Screens::instance().resetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    random.values.clear();
    random.drawn = random.seeds = 0;
    messages.clear();
    quits = 0;
    install();
}

namespace {
void askTypeCheck(DrillScreen* s, const QString& typed)
{
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    answerBox(s)->setText(typed.isNull() ? QString::number(s->state().z) : typed);
    QTest::mouseClick(checkButton(s), Qt::LeftButton);
}
}  // namespace

void ScreenFixture::answer(DrillScreen* s, int x, int y, const QString& typed)
{
    random.pushProblem(s->topic().operation, x, y);
    askTypeCheck(s, typed);
}

void ScreenFixture::answer(DrillScreen* s, const QString& typed)
{
    random.pushSomeProblem(s->topic().operation);
    askTypeCheck(s, typed);
}

void ScreenFixture::bringTo(DrillScreen* s, DrillPhase phase)
{
    playTo(
        phase, s->topic().operation, random, [s] { askButton(s)->click(); },
        [s](bool correct) {
            answerBox(s)->setText(correct ? QString::number(s->state().z) : QStringLiteral("1"));
            checkButton(s)->click();
        });
    if (phase == DrillPhase::ProblemOpen)
        answerBox(s)->setText(QStringLiteral("1"));
    QCOMPARE(s->phase(), phase);
}
