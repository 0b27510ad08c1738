// SPDX-License-Identifier: GPL-3.0-or-later
// Qt lets an enabled control act in a window that is closing or behind a modal box.
// What a control asks before it acts: whether its window lets it act now. The window
// answers; the controls below the windows know only this question.
#pragma once

class QWidget;

class ActionGate
{
public:
    // Whether `control` may act now: its window open and able to take input, the control
    // shown and enabled within it, and no modal box open over it.
    virtual bool mayAct(const QWidget* control) const = 0;

protected:
    ~ActionGate() = default;
};
