// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of a game: the problem, the verdict and the grade as words, so
// that a child who cannot see the screen plays by ear. The screen shows the same facts in
// its own signs ("Źle bo 28 + 75 = 103"); these are written to be heard.
#pragma once

#include "rules/drillgame.h"

#include <QString>

namespace spoken {

// The operation sign as a word: "plus", "minus", "razy", "podzielić przez".
QString operatorWord(Operation operation);

// The problem the screen shows, e.g. "28 plus 75", "56 podzielić przez 8".
QString problem(Operation operation, const DrillState& state);

// What a check came to, in one line: the verdict and the count it changed, e.g.
// "Dobrze, brawo! Dobrych: 3" or "Źle, 28 plus 75 to 103. Złych: 1"; on the tenth correct
// answer also the end and the grade, "… Koniec. Świetnie! 6". Empty for an outcome that
// changes nothing on the screen (no problem open, or not a number).
QString outcome(Operation operation, const DrillState& state, const CheckOutcome& outcome);

}  // namespace spoken
