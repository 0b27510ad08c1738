// SPDX-License-Identifier: GPL-3.0-or-later
// Plays any sequence of game operations -- ask, check with any text, reset, load --
// read from bytes, and checks after each one that the game changed only as its rules allow.
// Shared by the libFuzzer target fuzz_game and the seeded run in tst_rules.
#pragma once

#include "rules/drillgame.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/randomsource.h"

#include <QString>

#include <cstdint>

namespace gamesequence {

// Draws from a seeded engine and counts draws and seedings.
class CountingSource final : public RandomSource
{
public:
    // The engine is seeded once from the input's byte, and seedFromClock below only counts, so
    // every later load leaves the series unchanged and a sequence replays the same problems on
    // each run.
    explicit CountingSource(std::uint32_t seed) { m_engine.seed(seed); }
    float next() override
    {
        // Each draw is counted so that play can demand that an ask draws at least twice and that
        // every other operation draws nothing.
        ++drawn;
        return m_engine.next();
    }
    // Counts without reseeding; play requires a load to add exactly one seeding and a reset none.
    void seedFromClock() override { ++seeds; }
    int drawn = 0;
    int seeds = 0;

private:
    ClockSeededRandom m_engine;  // the program's own generator
};

// Compares only x, y and z; i and k are left to sameCounts.
inline bool sameProblem(const DrillState& a, const DrillState& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool sameCounts(const DrillState& a, const DrillState& b)
{
    return a.i == b.i && a.k == b.k;
}

// True when z is the result of op on x and y. Division requires a nonzero y and checks by
// multiplying back: x = 12, y = 3, z = 4 holds since 4 * 3 = 12, so no remainder is allowed.
inline bool solves(Operation op, const DrillState& s)
{
    switch (op) {
    case Operation::Addition:
        return s.x + s.y == s.z;
    case Operation::Subtraction:
        return s.x - s.y == s.z;
    case Operation::Multiplication:
        return s.x * s.y == s.z;
    case Operation::Division:
        return s.y != 0 && s.z * s.y == s.x;
    }
    return false;
}

// Reads bytes one by one; past the end every read is 0.
class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    // True once every byte is consumed; play's loop runs until then, so each input ends.
    bool atEnd() const { return m_at >= m_size; }
    // Reads past the end give 0 instead of failing, so a short input still picks an operation, a
    // seed and texts; an empty input plays Addition from seed 0 with no steps.
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Any text of up to six UTF-16 units: digits, signs, separators, letters, blanks, lone
// surrogates -- or the right answer, so that games reach their end.
inline QString textFrom(Reader& in, const DrillState& s)
{
    // One byte picks both kind and length: divisible by 4 returns the right answer; otherwise the
    // text has how % 7 units, each chosen by a further byte. For example, 10 gives 3 units, and 7
    // gives the empty text.
    const std::uint8_t how = in.byte();
    if (how % 4 == 0)
        return QString::number(s.z);
    // std::size counts the final 0 too, so the NUL character is one of the 18 choices.
    static const char16_t units[] = {u'0', u'1', u'2', u'5',  u'9', u'-', u'+',   u',',   u'.',
                                     u'e', u'E', u' ', u'\t', u'a', u'ż', 0xD83D, 0xDE00, 0};
    QString text;
    for (int n = how % 7; n > 0; --n)
        text += QChar(units[in.byte() % std::size(units)]);
    return text;
}

// What a sequence came to, for judging how far the sequences reach.
struct Reach
{
    int finishes = 0;     // games brought to their end
    int afterFinish = 0;  // operations tried in the finished state
};

// Plays the sequence; returns what went wrong, or an empty text when every step kept to the
// rules.
inline QString play(const std::uint8_t* data, std::size_t size, Reach* reach = nullptr)
{
    Reader in(data, size);
    static constexpr Operation kOperations[] = {Operation::Addition, Operation::Subtraction,
                                                Operation::Multiplication, Operation::Division};
    // The first byte picks the operation for the whole input and the second the seed.
    const Operation op = kOperations[in.byte() % 4];
    CountingSource random(in.byte());
    DrillGame game(op);
    // This load changes nothing in the engine: CountingSource only counts it.
    game.load(random);
    auto fail = [](int step, const QString& what) {
        return QStringLiteral("step %1: %2").arg(step).arg(what);
    };

    // Each step consumes one code byte plus, for a check, the bytes its text takes.
    for (int step = 0; !in.atEnd(); ++step) {
        // Snapshots taken before the operation, which every check below compares against.
        const DrillState before = game.state();
        const DrillPhase phase = game.phase();
        const int drawn = random.drawn;
        const int seeds = random.seeds;
        const std::uint8_t code = in.byte();
        // Counted before the step runs, so any operation tried while Finished is included,
        // whatever it does.
        if (reach && phase == DrillPhase::Finished)
            ++reach->afterFinish;
        // Codes 0, 1 and 5 ask, 2 to 4 check, 6 resets and 7 loads, so asks and checks each get
        // three codes in eight.
        switch (code % 8) {
        case 0:
        case 1:
        case 5: {
            // An ask must succeed exactly when the game waited for a problem, open a problem that
            // op solves, keep i and k, and draw at least twice; a refused one must change nothing
            // and draw nothing.
            const bool asked = game.ask(random);
            if (asked != (phase == DrillPhase::WaitingForProblem))
                return fail(step,
                            QStringLiteral("ask in phase %1 gave %2").arg(int(phase)).arg(asked));
            if (asked) {
                if (game.phase() != DrillPhase::ProblemOpen || !sameCounts(before, game.state()) ||
                    !solves(op, game.state()) || random.drawn < drawn + 2)
                    return fail(step,
                                QStringLiteral("ask made a wrong problem or touched a count"));
            } else if (game.phase() != phase || !sameCounts(before, game.state()) ||
                       !sameProblem(before, game.state()) || random.drawn != drawn) {
                return fail(step, QStringLiteral("a refused ask changed the game"));
            }
            break;
        }
        case 2:
        case 3:
        case 4: {
            // The text is built from the state before the check, so its right answer is the one to
            // the open problem.
            const QString text = textFrom(in, before);
            const CheckOutcome out = game.check(text);
            const DrillState& now = game.state();
            // Whatever the verdict, a check keeps x, y and z and draws nothing.
            if (!sameProblem(before, now) || random.drawn != drawn)
                return fail(step, QStringLiteral("check changed the problem"));
            // Outside an open problem the only allowed verdict is NoProblem, with phase, i and k
            // unchanged.
            if (phase != DrillPhase::ProblemOpen) {
                if (out.verdict != CheckOutcome::Verdict::NoProblem || game.phase() != phase ||
                    !sameCounts(before, now))
                    return fail(step, QStringLiteral("check outside an open problem acted"));
                break;
            }
            // The verdict is judged against parseAnswer on its own: right means the text fits and
            // equals z.
            const Answer answer = parseAnswer(text);
            const bool right = answer.kind == Answer::Kind::Fits && answer.value == before.z;
            switch (out.verdict) {
            case CheckOutcome::Verdict::NotANumber:
                if (answer.kind != Answer::Kind::NotANumber || game.phase() != phase ||
                    !sameCounts(before, now))
                    return fail(step, QStringLiteral("\"%1\" judged not a number").arg(text));
                break;
            case CheckOutcome::Verdict::Correct:
                // Correct must raise i by one, keep k, report the slot i held before, and finish
                // exactly when i reaches kSlotCount, moving to Finished or else back to waiting.
                if (!right || now.i != before.i + 1 || now.k != before.k ||
                    out.filledSlot != before.i || out.finished != (now.i == kSlotCount) ||
                    game.phase() !=
                        (out.finished ? DrillPhase::Finished : DrillPhase::WaitingForProblem))
                    return fail(step, QStringLiteral("\"%1\" judged correct wrongly").arg(text));
                // The tenth carries the grade that the wrong answers so far earn; others none.
                if (out.grade != (out.finished ? gradeCaption(scorePercentFor(10, before.k))
                                               : QString()))
                    return fail(step, QStringLiteral("grade \"%1\" for k = %2")
                                          .arg(out.grade)
                                          .arg(before.k));
                if (reach && out.finished)
                    ++reach->finishes;
                break;
            case CheckOutcome::Verdict::Wrong:
                // Wrong needs a parsable answer that isn't right; it raises k by one, keeps i,
                // fills no slot (-1) and waits for a new problem.
                if (right || answer.kind == Answer::Kind::NotANumber || now.i != before.i ||
                    now.k != before.k + 1 || out.filledSlot != -1 || out.finished ||
                    game.phase() != DrillPhase::WaitingForProblem)
                    return fail(step, QStringLiteral("\"%1\" judged wrong wrongly").arg(text));
                break;
            case CheckOutcome::Verdict::NoProblem:
                // With a problem open, NoProblem is never allowed.
                return fail(step, QStringLiteral("check with a problem open found none"));
            }
            break;
        }
        case 6:
            // Reset must zero i and k and neither draw nor seed.
            game.reset();
            if (game.phase() != DrillPhase::WaitingForProblem || game.state().i != 0 ||
                game.state().k != 0 || random.drawn != drawn || random.seeds != seeds)
                return fail(step, QStringLiteral("reset left a count or drew"));
            break;
        case 7:
            // Load must zero i and k and seed exactly once without drawing.
            game.load(random);
            if (game.phase() != DrillPhase::WaitingForProblem || game.state().i != 0 ||
                game.state().k != 0 || random.seeds != seeds + 1 || random.drawn != drawn)
                return fail(step, QStringLiteral("load left a count"));
            break;
        }
        const DrillState& now = game.state();
        // After every step, whatever it was, i stays within 0 to kSlotCount, k is never negative,
        // and Finished holds exactly when i equals kSlotCount.
        if (now.i < 0 || now.i > kSlotCount || now.k < 0)
            return fail(step, QStringLiteral("i = %1, k = %2").arg(now.i).arg(now.k));
        if ((game.phase() == DrillPhase::Finished) != (now.i == kSlotCount))
            return fail(step,
                        QStringLiteral("phase %1 with i = %2").arg(int(game.phase())).arg(now.i));
    }
    // An empty text signals that every step kept to the rules.
    return {};
}

}  // namespace gamesequence
