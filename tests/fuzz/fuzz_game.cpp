// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the rules of one game: any sequence of ask, check with any text, finish,
// reset and load must keep the counters and the phase to the steps of the rules (i never
// above 10, k never below 0, a refused operation changes nothing).
#include "tests/fuzz/gamesequence.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString failure = gamesequence::play(data, size);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "game fuzz: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
