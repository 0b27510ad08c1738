// SPDX-License-Identifier: GPL-3.0-or-later
// Where the problems come from: one source for the whole program, shared by every drill screen.
#pragma once

#include <cstdint>
#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Next value, a single-precision number with 0 <= r < 1 (never 1.0).
    virtual float next() = 0;
    // Starts a new series from the clock; each drill screen does this when it opens.
    virtual void seedFromClock() = 0;
};

// Mersenne Twister; each value keeps the top 24 bits of one draw so that every value is
// exactly representable as a float below 1 (a float distribution could round up to 1.0).
class ClockSeededRandom final : public RandomSource
{
public:
    float next() override;
    void seedFromClock() override;
    void seed(std::uint32_t value) { m_engine.seed(value); }

private:
    std::mt19937 m_engine{5489u};
};
