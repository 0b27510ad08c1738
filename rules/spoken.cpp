// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/spoken.h"

#include "rules/grading.h"

#include <QCoreApplication>

namespace spoken {

// Each text is translated whole, in the context "spoken" (what lupdate finds by this call).
QString operatorWord(Operation operation)
{
    // Every enumerator returns, so the empty string after the switch is reached only by a value
    // outside them.
    switch (operation) {
    case Operation::Addition:
        return QCoreApplication::translate("spoken", "plus");
    case Operation::Subtraction:
        return QCoreApplication::translate("spoken", "minus");
    case Operation::Multiplication:
        return QCoreApplication::translate("spoken", "razy");
    case Operation::Division:
        return QCoreApplication::translate("spoken", "podzielić przez");
    }
    return {};
}

// Problems read x and then y in operator order, so for division x is the dividend and y the
// divisor.
QString problem(Operation operation, const DrillState& state)
{
    switch (operation) {
    case Operation::Addition:
        // The chained arg calls fill %1 with x and %2 with y, in that order.
        return QCoreApplication::translate("spoken", "%1 plus %2").arg(state.x).arg(state.y);
    case Operation::Subtraction:
        return QCoreApplication::translate("spoken", "%1 minus %2").arg(state.x).arg(state.y);
    case Operation::Multiplication:
        return QCoreApplication::translate("spoken", "%1 razy %2").arg(state.x).arg(state.y);
    case Operation::Division:
        return QCoreApplication::translate("spoken", "%1 podzielić przez %2")
            .arg(state.x)
            .arg(state.y);
    }
    return {};
}

QString outcome(const DrillState& state, const CheckOutcome& outcome, const QString& reward)
{
    // NoProblem and NotANumber fall through to the same empty return, so neither is spoken.
    switch (outcome.verdict) {
    case CheckOutcome::Verdict::NoProblem:
    case CheckOutcome::Verdict::NotANumber:
        return {};
    case CheckOutcome::Verdict::Wrong:
        // %1 takes z, the result the header calls right, and %2 takes k, the running count of
        // wrong answers.
        return QCoreApplication::translate("spoken", "Źle, wynik to %1. Złych %2.")
            .arg(state.z)
            .arg(state.k);
    case CheckOutcome::Verdict::Correct:
        break;
    }
    // Only a correct answer reaches this point. The tenth one sets finished and stays silent here
    // because gameEnd speaks for it.
    if (outcome.finished)
        return {};
    // The third argument is the number of rewards still to earn. With ten slots and i = 3 it reads
    // "jeszcze 7".
    return QCoreApplication::translate("spoken", "Dobrze! %1 numer %2, jeszcze %3.")
        .arg(reward)
        .arg(state.i)
        .arg(kSlotCount - state.i);
}

QString gameEnd(const DrillState& state)
{
    // The number and the words come from the same grade, so the spoken grade and its praise always
    // agree.
    const int grade = gradeFor(state.scorePercent);
    // In order, the placeholders take the grade, its words, the correct count i and the wrong
    // count k.
    return QCoreApplication::translate(
               "spoken",
               "Koniec gry, ocena %1. %2 Dobrych %3, złych %4. Aby zagrać jeszcze raz, naciśnij "
               "F10 i wybierz nowa.")
        .arg(grade)
        .arg(gradeWords(grade))
        .arg(state.i)
        .arg(state.k);
}

QString howToAsk(bool enterAsks)
{
    // The caller says whether Enter currently asks for a problem, and that choice picks which
    // instruction is read.
    return enterAsks
               ? QCoreApplication::translate("spoken", "Naciśnij Enter, a dostaniesz przykład.")
               : QCoreApplication::translate(
                     "spoken",
                     "Klawiszem Tab przejdź do przycisku zadaj przykład i naciśnij Enter.");
}

QString newGame(bool enterAsks)
{
    // These are the same two instructions as in howToAsk, each opened with "Nowa gra." and
    // translated as one whole sentence.
    return enterAsks ? QCoreApplication::translate(
                           "spoken", "Nowa gra. Naciśnij Enter, a dostaniesz przykład.")
                     : QCoreApplication::translate(
                           "spoken",
                           "Nowa gra. Klawiszem Tab przejdź do przycisku zadaj przykład i naciśnij "
                           "Enter.");
}

}  // namespace spoken
