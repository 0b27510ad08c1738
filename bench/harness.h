// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the program they drive, their options and keys typed as a child
// types them.
#pragma once

#include "app/program.h"
#include "tests/support/recordedmessages.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace harness {

// The program as a benchmark drives it: a message box only written down, the end of the
// program left to the benchmark.
class QuietProgram
{
public:
    QuietProgram() : m_program(surroundings(m_messages)) {}
    ScreenRegister& screens() { return m_program.screens(); }

private:
    static Program::Surroundings surroundings(MessagePresenter& messages)
    {
        Program::Surroundings quiet;
        quiet.messages = &messages;
        quiet.quit = [] {};
        return quiet;
    }

    QStringList m_prompts;
    RecordedMessages m_messages{m_prompts};
    Program m_program;
};

// The whole number after `name` among the program's arguments, at least 1; else `fallback`.
inline int optionValue(const QStringList& args, const QString& name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : fallback;
}

// A key typed into a window, and everything it caused painted.
template <typename Key> void press(QWindow* window, Key key)
{
    QTest::keyClick(window, key);
    QCoreApplication::processEvents();
}

}  // namespace harness
