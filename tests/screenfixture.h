// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the window tests: a scripted random source, a message box that records
// instead of blocking, and an end of the program that is observed instead of performed.
#pragma once

#include "drillscreen.h"
#include "messagebox.h"
#include "program.h"
#include "screens.h"
#include "scriptedrandom.h"

#include <QApplication>
#include <QtTest/QTest>

struct ScreenFixture
{
    ScriptedRandom random;
    QStringList messages;
    int quits = 0;

    void install()
    {
        static bool registered = false;
        if (!registered) {
            program::registerScreens();
            registered = true;
        }
        setRandomSource(&random);
        msgbox::setHandler([this](const QString& prompt) { messages << prompt; });
        Screens::instance().setQuitHandler([this] { ++quits; });
    }

    // Closes whatever a test left open and forgets the ended program.
    void reset()
    {
        Screens::instance().resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        random.values.clear();
        random.drawn = random.seeds = 0;
        messages.clear();
        quits = 0;
    }

    template <typename T = Form> T* show(const QString& name)
    {
        Form* form = Screens::instance().show(name);
        if (!form || !QTest::qWaitForWindowActive(form))
            return nullptr;
        return qobject_cast<T*>(form);
    }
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

inline QString slotName(int n)
{
    return QStringLiteral("Picture2(%1)").arg(n);
}
