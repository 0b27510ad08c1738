// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/screenfixture.h"

#include "drill/topics.h"

#include <QLineEdit>
#include <QPushButton>

void ScreenFixture::install()
{
    useEnvironment({&random, [this](const QString& prompt) { messages << prompt; },
                    [this] { ++quits; }, {}});
}

void ScreenFixture::reset()
{
    Screens::instance().resetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    random.values.clear();
    random.drawn = random.seeds = 0;
    messages.clear();
    quits = 0;
}

namespace {
void askTypeCheck(DrillScreen* s, const QString& typed)
{
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    s->Text1->setText(typed.isNull() ? QString::number(s->state().z) : typed);
    QTest::mouseClick(s->Command2, Qt::LeftButton);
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
