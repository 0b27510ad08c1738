// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the window tests: a program of their own built with a scripted random
// source, a message box that records instead of blocking, and an end of the program that is
// counted instead of performed.
#pragma once

#include "app/program.h"
#include "drill/drillscreen.h"
#include "tests/support/controls.h"
#include "tests/support/recordedmessages.h"
#include "tests/support/screennames.h"
#include "tests/support/scriptedrandom.h"

#include <QApplication>
#include <QtTest/QTest>

#include <optional>

struct ScreenFixture
{
    ScriptedRandom random;
    QStringList messages;  // every prompt a message box would have shown
    int quits = 0;         // how often the program ended
    // Which registry the About box reads; empty: the system's.
    AboutBox::PlatformFactory platform;
    // The interface languages the program starts from: Polish, whatever the machine's.
    QStringList uiLanguages{QStringLiteral("pl")};

    // Builds a program with these surroundings, and quiets the offscreen platform's warnings.
    void install();
    // Closes whatever a test left open with the program it ran on, forgets the recorded
    // messages, quits and registry, and builds a fresh program.
    void reset();

    Program& program() { return *m_program; }
    ScreenRegister& screens() { return m_program->screens(); }

    // The program's own modal box instead of the recorded one, until the next reset.
    void showRealMessageBox() { m_messages.showRealBox = true; }

    template <typename T = Form> T* show(const QString& name)
    {
        Form* form = screens().show(name);
        if (!form || !QTest::qWaitForWindowActive(form))
            return nullptr;
        return qobject_cast<T*>(form);
    }

    // One round as a child plays it with the mouse: "zadaj przykład" for the problem x op y,
    // the answer set into the box, "sprawdź". Without an answer the correct result is given.
    void answer(DrillScreen* s, int x, int y, const QString& typed = {});
    // The same for any problem the screen's generator accepts.
    void answer(DrillScreen* s, const QString& typed = {});

    // Brings a drill screen into the phase through its buttons: waiting after one correct
    // answer, a problem open with "1" typed, or finished after ten correct answers.
    void bringTo(DrillScreen* s, DrillPhase phase);

private:
    RecordedMessages m_messages{messages};
    std::optional<Program> m_program;
};

// Keys go where the keyboard focus is, as a child's keys would.
inline void typeKeys(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

inline void pressEnter(bool keypad = false)
{
    QTest::keyClick(QApplication::focusWidget(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
}
