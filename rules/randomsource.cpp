// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/randomsource.h"

#include <chrono>

// Each value has 24 significant bits, so it converts to float exactly and never rounds up to 1.0.
float ClockSeededRandom::next()
{
    // The 32-bit draw shifted right by 8 lies in 0..16777215; times 2^-24 the largest is
    // 16777215/16777216, just below 1.
    return float(m_engine() >> 8) * (1.0f / 16777216.0f);
}

void ClockSeededRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both the low and the high 32 bits of the tick count go into the seed sequence, so a change
    // in either half gives a different series.
    std::seed_seq seq{std::uint32_t(ticks), std::uint32_t(std::uint64_t(ticks) >> 32)};
    m_engine.seed(seq);
}
