// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that gives the values a test scripts, so problems are known in advance.
#pragma once

#include "rules/drillstate.h"
#include "rules/randomsource.h"

#include <QList>
#include <QtTest/QTest>

class ScriptedRandom final : public RandomSource
{
public:
    float next() override
    {
        ++drawn;
        if (values.isEmpty()) {
            // Running dry means a generator took more values than the test planned.
            // Go on with varied values so that a generator's loop still ends.
            QTest::qFail("scripted random source ran dry", __FILE__, __LINE__);
            return m_fallback.next();
        }
        return values.takeFirst();
    }
    void seedFromClock() override { ++seeds; }

    // The value r whose draw floor(multiplier * r + addend) lands in the middle of `value`.
    static float valueFor(int value, int multiplier, double addend)
    {
        return float((value - addend + 0.5) / multiplier);
    }

    // Scripts one accepted attempt that makes the problem x op y.
    void pushProblem(Operation op, int x, int y)
    {
        switch (op) {
        case Operation::Addition:
            values << valueFor(x + y, 100, 10.5) << valueFor(y, 100, 0.5);
            break;
        case Operation::Subtraction:
            values << valueFor(x, 100, 1.5) << valueFor(y, 100, 1.5);
            break;
        case Operation::Multiplication:
            values << valueFor(x, 10, 1.5) << valueFor(y, 10, 0.5);
            break;
        case Operation::Division:
            values << valueFor(x / y, 10, 1.5) << valueFor(y, 10, 1.5);
            break;
        }
    }

    // A problem each operation accepts, for tests that need any valid one.
    void pushSomeProblem(Operation op)
    {
        switch (op) {
        case Operation::Addition:
            return pushProblem(op, 23, 45);
        case Operation::Subtraction:
            return pushProblem(op, 57, 20);
        case Operation::Multiplication:
            return pushProblem(op, 7, 8);
        case Operation::Division:
            return pushProblem(op, 56, 8);
        }
    }

    QList<float> values;
    int drawn = 0;
    int seeds = 0;

private:
    ClockSeededRandom m_fallback;
};
