// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/generators.h"

#include "rules/randomsource.h"

#include <cmath>

// Takes the floor of the sum, so a negative sum goes down rather than toward zero: multiplier 100,
// r 0.25 and addend 10.5 give floor(35.5) = 35.
int draw(int multiplier, double addend, float r)
{
    return int(std::floor(double(multiplier) * double(r) + addend));
}

namespace {

// One attempt: the first value feeds the first draw, the second value the second draw.
struct Attempt
{
    int first;
    int second;
};

Attempt attempt(RandomSource& random, int k1, double a1, int k2, double a2)
{
    // r1 is taken before r2, so the first value drawn always feeds the first field.
    const float r1 = random.next();
    const float r2 = random.next();
    return {draw(k1, a1, r1), draw(k2, a2, r2)};
}

Problem make(int x, int y, int z)
{
    return {qint16(x), qint16(y), qint16(z)};
}

}  // namespace

Problem drawProblem(Operation operation, RandomSource& random)
{
    switch (operation) {
    case Operation::Addition:
        for (;;) {
            const auto [z, y] = attempt(random, 100, 10.5, 100, 0.5);
            const int x = z - y;
            // The sum z is drawn first and y is taken from it; an attempt is kept only when both
            // addends exceed 10, e.g. z 40 and y 25 give 15 + 25.
            if (x > 10 && y > 10)
                return make(x, y, z);
        }
    case Operation::Subtraction:
        for (;;) {
            const auto [x, y] = attempt(random, 100, 1.5, 100, 1.5);
            const int z = x - y;
            if (z > 10)
                return make(x, y, z);
        }
    case Operation::Multiplication: {
        const auto [x, y] = attempt(random, 10, 1.5, 10, 0.5);
        // Multiplication has no acceptance test; the first attempt is used as drawn.
        return make(x, y, x * y);
    }
    case Operation::Division:
        for (;;) {
            const auto [z, y] = attempt(random, 10, 1.5, 10, 1.5);
            // Division is built backwards from quotient z and divisor y, so it always comes out
            // even; dividends of 10 or less, such as 3 * 3 = 9, are drawn again.
            const int x = z * y;
            if (x > 10)
                return make(x, y, z);
        }
    }
    // Reached only by a value outside the four enumerators, which gets an all-zero problem.
    return {};
}
