// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the program's windows as the tests reach them: by their object names, the
// names the design gives them, which assistive tools and the screenshots find them by too.
// The drill screen's, which most tests use, have accessors named for what they are.
#pragma once

#include "rules/drillstate.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>

// The control of that name in `window`; a missing one ends the test program, for every test
// after it would only fail on the same mistake.
template <typename T> T* control(const QWidget* window, const QString& name)
{
    T* found = window ? window->findChild<T*>(name) : nullptr;
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// A menu item or a command on the menu bar, by its name in the design ("nowa", "dod", ...).
inline QAction* menuItem(const QWidget* window, const QString& name)
{
    return control<QAction>(window, name);
}

// A drop-down menu by its name in the design ("gra", "program", "wyb").
inline QMenu* menuNamed(const QWidget* window, const QString& name)
{
    return control<QMenu>(window, name);
}

// A drill screen's controls.
inline Label* firstNumber(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label1"));
}
inline Label* secondNumber(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label2"));
}
// Praise, the correct equation after a wrong answer, and at the end the grade.
inline Label* verdict(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label3"));
}
inline Label* correctCount(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label4"));
}
inline Label* wrongCount(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label5"));
}
inline Label* operationSign(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label6"));
}
inline Label* equalsSign(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label7"));
}
// "KONIEC", which blinks in the finale and ends the program when clicked.
inline Label* endSign(const QWidget* s)
{
    return control<Label>(s, QStringLiteral("Label9"));
}
inline QLineEdit* answerBox(const QWidget* s)
{
    return control<QLineEdit>(s, QStringLiteral("Text1"));
}
// "zadaj przykład"
inline QPushButton* askButton(const QWidget* s)
{
    return control<QPushButton>(s, QStringLiteral("Command1"));
}
// "sprawdź"
inline QPushButton* checkButton(const QWidget* s)
{
    return control<QPushButton>(s, QStringLiteral("Command2"));
}
// The hidden box that holds the reward picture.
inline PictureBox* rewardBox(const QWidget* s)
{
    return control<PictureBox>(s, QStringLiteral("Picture1"));
}
// The hidden empty box whose picture a new game copies into every slot.
inline PictureBox* emptyBox(const QWidget* s)
{
    return control<PictureBox>(s, QStringLiteral("Picture3"));
}
// The decoration, or nullptr where the topic has none.
inline PictureBox* decoration(const QWidget* s)
{
    return s->findChild<PictureBox*>(QStringLiteral("Picture4"));
}
inline QString slotName(int n)
{
    return QStringLiteral("Picture2(%1)").arg(n);
}
// Slot n of the progress row, from 0.
inline PictureBox* slotBox(const QWidget* s, int n)
{
    return control<PictureBox>(s, slotName(n));
}
inline std::array<PictureBox*, kSlotCount> progressRow(const QWidget* s)
{
    std::array<PictureBox*, kSlotCount> row{};
    for (int n = 0; n < kSlotCount; ++n)
        row[std::size_t(n)] = slotBox(s, n);
    return row;
}
// The finale's blinking.
inline QTimer* blinkTimer(const QWidget* s)
{
    return control<QTimer>(s, QStringLiteral("Timer1"));
}
// One tick of a timer, at once, as its clock would give it.
inline void tick(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, "timeout");
}
