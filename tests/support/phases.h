// SPDX-License-Identifier: GPL-3.0-or-later
// Brings a game to a phase with scripted problems, on the rules alone (tst_rules, which links
// the rules only) or through a drill screen (ScreenFixture::bringTo).
#pragma once

#include "rules/drillstate.h"
#include "tests/support/scriptedrandom.h"

// Plays `wrong` wrong answers, then correct ones: `right` of them for waiting and a problem
// open, all ten for finished; for a problem open, asks once more. Each problem is the one
// pushSomeProblem scripts for `op`. `ask()` asks for a problem; `check(correct)` answers it.
template <typename Ask, typename Check>
void playTo(DrillPhase phase, Operation op, ScriptedRandom& random, Ask ask, Check check,
            int right = 1, int wrong = 0)
{
    const int correct = phase == DrillPhase::Finished ? kSlotCount : right;
    for (int n = 0; n < wrong + correct; ++n) {
        random.pushSomeProblem(op);
        ask();
        check(n >= wrong);
    }
    if (phase == DrillPhase::ProblemOpen) {
        random.pushSomeProblem(op);
        ask();
    }
}
