// SPDX-License-Identifier: GPL-3.0-or-later
// Problem generators: each chooses two numbers and the exact result of its operation.
#pragma once

#include "rules/drillstate.h"

class RandomSource;

struct Problem
{
    qint16 x = 0;
    qint16 y = 0;
    qint16 z = 0;
};

// One draw: the whole part of multiplier * r + addend, formed in double precision.
int draw(int multiplier, double addend, float r);

// Draws attempts of two random values each until the operation's acceptance test holds;
// a rejected attempt is thrown away whole.
Problem drawProblem(Operation operation, RandomSource& random);
