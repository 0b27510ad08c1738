// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/screenfixture.h"

#include "accessibility/accessibleroles.h"
#include "drill/topics.h"
#include "tests/support/phases.h"
#include "tests/support/quietplatform.h"
#include "workarounds/menubarkeys.h"

#include <QLineEdit>
#include <QPushButton>

void ScreenFixture::install()
{
    // Guarded by a static flag, so calling install again on every reset adds no second message
    // handler.
    quietOffscreenPlatform();
    // What main() installs besides the program.
    accessibleroles::install();
    menubarkeys::install(*QCoreApplication::instance());
    Program::Surroundings surroundings;
    surroundings.random = &random;
    surroundings.messages = &m_messages;
    // Ending the program only raises the counter, so a test can read quits afterwards.
    surroundings.quit = [this] { ++quits; };
    surroundings.systemInformation = [this] {
        // The lambda reads platform when it is called, not when installed, so a test that sets
        // platform after install still gets its factory; left empty, it falls back to the system
        // registry.
        return platform ? platform() : sysinfo::makeSystemRegistryPlatform();
    };
    surroundings.uiLanguages = uiLanguages;
    m_program.emplace(std::move(surroundings));
}

void ScreenFixture::reset()
{
    m_program.reset();
    // What closed without being deleted yet goes too, before the next program's screens come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leftover scripted values would otherwise feed the next test's first problem.
    random.values.clear();
    random.drawn = random.seeds = 0;
    messages.clear();
    m_messages.showRealBox = false;
    quits = 0;
    platform = {};
    install();
}

namespace {
void askTypeCheck(DrillScreen* s, const QString& typed)
{
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    // A null typed string, the default, stands for the correct result z of the problem just asked.
    answerBox(s)->setText(typed.isNull() ? QString::number(s->state().z) : typed);
    QTest::mouseClick(checkButton(s), Qt::LeftButton);
}
}  // namespace

void ScreenFixture::answer(DrillScreen* s, int x, int y, const QString& typed)
{
    // The values are pushed before the click, since asking draws them.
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
            // Wrong answers type "1"; playTo picks which rounds are wrong through n >= wrong.
            answerBox(s)->setText(correct ? QString::number(s->state().z) : QStringLiteral("1"));
            checkButton(s)->click();
        });
    if (phase == DrillPhase::ProblemOpen)
        answerBox(s)->setText(QStringLiteral("1"));
    QCOMPARE(s->phase(), phase);
}
