// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/spoken.h"

namespace spoken {

QString operatorWord(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return QStringLiteral("plus");
    case Operation::Subtraction:
        return QStringLiteral("minus");
    case Operation::Multiplication:
        return QStringLiteral("razy");
    case Operation::Division:
        return QStringLiteral("podzielić przez");
    }
    return {};
}

QString problem(Operation operation, const DrillState& state)
{
    return QStringLiteral("%1 %2 %3").arg(state.x).arg(operatorWord(operation)).arg(state.y);
}

QString outcome(Operation operation, const DrillState& state, const CheckOutcome& outcome)
{
    switch (outcome.verdict) {
    case CheckOutcome::Verdict::NoProblem:
    case CheckOutcome::Verdict::NotANumber:
        return {};
    case CheckOutcome::Verdict::Wrong:
        return QStringLiteral("Źle, %1 to %2. Złych: %3")
            .arg(problem(operation, state))
            .arg(state.z)
            .arg(state.k);
    case CheckOutcome::Verdict::Correct:
        break;
    }
    QString line = QStringLiteral("Dobrze, brawo! Dobrych: %1").arg(state.i);
    if (outcome.finished)
        line += QStringLiteral(". Koniec. ") + outcome.grade;
    return line;
}

}  // namespace spoken
