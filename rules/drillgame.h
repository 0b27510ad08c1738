// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one drill game as a small state machine, free of any widget.
#pragma once

#include "rules/drillstate.h"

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
    bool finished = false;  // the answer was the tenth correct one: the game is over
    QString grade;          // when finished: the grade caption, e.g. "Świetnie! 6"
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
    // A number too large for 16 bits counts as a wrong answer. The tenth correct answer ends
    // the game: the share is stored and the outcome carries the grade.
    CheckOutcome check(const QString& typed);
    // "nowa": both counters at 0 and back to waiting, from any phase.
    void reset();

private:
    Operation m_operation;
    DrillState m_state;
    DrillPhase m_phase = DrillPhase::WaitingForProblem;
};
