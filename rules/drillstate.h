// SPDX-License-Identifier: GPL-3.0-or-later
// The game record of one drill screen and the phase the screen is in.
#pragma once

#include <QtGlobal>

// Field names follow the design so the screen's steps read like it.
struct DrillState
{
    qint16 x = 0;               // left number of the current problem
    qint16 y = 0;               // right number of the current problem
    qint16 z = 0;               // the result the typed answer must equal
    qint16 i = 0;               // correct answers in this game, 0 to 10; also the next empty slot
    qint64 k = 0;               // wrong answers in this game; wide so that it never wraps
    float scorePercent = 0.0f;  // written and read only when the game ends
};

// What the buttons of a drill screen follow from.
enum class DrillPhase {
    WaitingForProblem,  // "zadaj przykład" enabled and default
    ProblemOpen,        // "sprawdź" enabled and default
    Finished,           // grade shown, finale blinking
};

// The four topics, one operation each.
enum class Operation { Addition, Subtraction, Multiplication, Division };

// Number of slots in the progress row; the tenth correct answer ends the game.
inline constexpr int kSlotCount = 10;
