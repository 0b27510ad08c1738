// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/drillgame.h"

#include "rules/generators.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/randomsource.h"

void DrillGame::load(RandomSource& random)
{
    random.seedFromClock();
    m_state.i = 0;
    m_state.k = 0;
    m_phase = DrillPhase::WaitingForProblem;
}

bool DrillGame::ask(RandomSource& random)
{
    // Asking again with a problem open would skip it; asking after the tenth correct answer
    // would open an eleventh.
    if (m_phase != DrillPhase::WaitingForProblem)
        return false;
    const Problem p = drawProblem(m_operation, random);
    m_state.x = p.x;
    m_state.y = p.y;
    m_state.z = p.z;
    m_phase = DrillPhase::ProblemOpen;
    return true;
}

CheckOutcome DrillGame::check(const QString& typed)
{
    // No open problem, or (by the phases, never) a full row: nothing to judge.
    if (m_phase != DrillPhase::ProblemOpen || m_state.i >= kSlotCount)
        return {};
    const Answer answer = parseAnswer(typed);
    CheckOutcome outcome;
    if (answer.kind == Answer::Kind::NotANumber) {
        outcome.verdict = CheckOutcome::Verdict::NotANumber;
        return outcome;
    }

    m_phase = DrillPhase::WaitingForProblem;
    if (answer.kind == Answer::Kind::Fits && answer.value == m_state.z) {
        outcome.verdict = CheckOutcome::Verdict::Correct;
        outcome.filledSlot = m_state.i;
        ++m_state.i;
        outcome.finished = m_state.i > kSlotCount - 1;
        if (outcome.finished) {
            m_state.scorePercent = scorePercentFor(m_state.i, m_state.k);
            outcome.grade = gradeCaption(m_state.scorePercent);
            m_phase = DrillPhase::Finished;
        }
    } else {
        outcome.verdict = CheckOutcome::Verdict::Wrong;
        ++m_state.k;
    }
    return outcome;
}

void DrillGame::reset()
{
    m_state.k = 0;
    m_state.i = 0;
    m_phase = DrillPhase::WaitingForProblem;
}
