// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one drill game as a small state machine, free of any widget.
#pragma once

#include "drillstate.h"

#include <QString>

class RandomSource;

// What a check of the typed answer came to.
struct CheckOutcome
{
    enum class Verdict {
        NoProblem,  // nothing to check: no problem is open
        NotANumber,
        Correct,
        Wrong,
    };
    Verdict verdict = Verdict::NoProblem;
    int filledSlot = -1;    // on a correct answer: the slot that receives the reward picture
    bool finished = false;  // the answer was the tenth correct one
};

class DrillGame
{
public:
    explicit DrillGame(Operation operation) : m_operation(operation) {}

    Operation operation() const { return m_operation; }
    const DrillState& state() const { return m_state; }
    DrillPhase phase() const { return m_phase; }

    // A screen has opened: a new series of problems and both counters at 0.
    void load(RandomSource& random);
    // "zadaj przykład": a new problem in x, y and z. Only while waiting for a problem;
    // refused (nothing drawn, nothing changed, false) in any other phase.
    bool ask(RandomSource& random);
    // "sprawdź": judges the typed text against z and counts it. Only while a problem is open
    // (otherwise NoProblem and no change). A text that is not a number changes nothing.
    // A number too large for 16 bits counts as a wrong answer.
    CheckOutcome check(const QString& typed);
    // Ends the game after the tenth correct answer: stores the share and returns the grade.
    // Before that it changes nothing and returns an empty text.
    QString finish();
    // "nowa": both counters at 0 and back to waiting, from any phase.
    void reset();

private:
    Operation m_operation;
    DrillState m_state;
    DrillPhase m_phase = DrillPhase::WaitingForProblem;
};
