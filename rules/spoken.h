// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of a game: the problem, the verdict and the grade as words, so
// that a child who cannot see the screen plays by ear. The screen shows the same facts in
// its own signs ("Źle bo 28 + 75= 103"); these are written to be heard: short, and with no
// sign that a speech synthesizer reads out as a word (a colon becomes "dwukropek").
#pragma once

#include "rules/drillgame.h"

#include <QString>

namespace spoken {

// The operation sign as a word: "plus", "minus", "razy", "podzielić przez".
QString operatorWord(Operation operation);

// The problem the screen shows, e.g. "28 plus 75", "56 podzielić przez 8".
QString problem(Operation operation, const DrillState& state);

// What a check came to, in one short line. A correct answer says what it earned and how many
// rewards are still to earn, "Dobrze! Serce numer 3, jeszcze 7." (`reward` is the picture's
// short name, as it begins a sentence); a wrong one the right result and the wrong count,
// "Źle, wynik to 103. Złych 1.". Empty for an outcome that changes nothing on the screen (no
// problem open, or not a number) and for the tenth correct answer, which gameEnd says.
QString outcome(const DrillState& state, const CheckOutcome& outcome, const QString& reward);

// The end of a game, the grade first so that it is heard before the next key: "Koniec gry,
// ocena 5. Bardzo dobrze! Dobrych 10, złych 1. Aby zagrać jeszcze raz, naciśnij F10 i wybierz
// nowa." Reads the state as the tenth correct answer left it.
QString gameEnd(const DrillState& state);

// How to get a problem while none is open: Enter, while Enter asks for one, or else the way to
// the button that does.
QString howToAsk(bool enterAsks);

// "nowa": a new game has begun, and how its first problem comes (as howToAsk).
QString newGame(bool enterAsks);

}  // namespace spoken
