// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the window tests: a scripted random source, a message box that records
// instead of blocking, and an end of the program that is observed instead of performed.
#pragma once

#include "drill/drillscreen.h"
#include "tests/support/controls.h"
#include "tests/support/environment.h"
#include "tests/support/screennames.h"
#include "tests/support/scriptedrandom.h"
#include "windows/screens.h"

#include <QApplication>
#include <QtTest/QTest>

#include <optional>

struct ScreenFixture
{
    ScriptedRandom random;
    QStringList messages;
    int quits = 0;

    // Puts the recording surroundings in place: the scripted random source, a message box
    // that records its prompt, an end of the program that is counted, the system's registry;
    // and quiets the offscreen platform's warnings.
    // A test may swap any of them with a guard of environment.h for its own scope.
    void install();
    // Closes whatever a test left open, forgets the ended program and the recorded messages
    // and quits, and puts the recording surroundings back in place.
    void reset();

    template <typename T = Form> T* show(const QString& name)
    {
        Form* form = Screens::instance().show(name);
        if (!form || !QTest::qWaitForWindowActive(form))
            return nullptr;
        return qobject_cast<T*>(form);
    }

    // One round as a child plays it with the mouse: "zadaj przykład" for the problem x op y,
    // the answer set into the box, "sprawdź". Without an answer the correct result is given.
    void answer(DrillScreen* s, int x, int y, const QString& typed = {});
    // The same for any problem the screen's generator accepts.
    void answer(DrillScreen* s, const QString& typed = {});

    // Brings a drill screen into the phase through its event procedures: waiting after one
    // correct answer, a problem open with "1" typed, or finished after ten correct answers.
    void bringTo(DrillScreen* s, DrillPhase phase);

private:
    struct Surroundings
    {
        explicit Surroundings(ScreenFixture& f);
        RandomGuard random;
        MessageBoxGuard messageBox;
        QuitGuard quit;
        PlatformGuard platform;
    };
    std::optional<Surroundings> m_surroundings;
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
