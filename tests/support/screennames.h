// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the program's windows as the tests use them, taken from the screens themselves.
#pragma once

#include "drill/topics.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "menu/startscreen.h"

#include <QStringList>

namespace screennames {
inline const QString kStart = StartScreen::kName;
inline const QString kDodawanie = topic(Operation::Addition).name;
inline const QString kOdejmowanie = topic(Operation::Subtraction).name;
inline const QString kMnozenie = topic(Operation::Multiplication).name;
inline const QString kDzielenie = topic(Operation::Division).name;
inline const QString kHelp = HelpScreen::kName;
inline const QString kAbout = AboutBox::kName;

// The four drill screens, in the order of the operations.
inline QStringList drills()
{
    return {kDodawanie, kOdejmowanie, kMnozenie, kDzielenie};
}

// Every window, the main menu first.
inline QStringList all()
{
    return {kStart, kDodawanie, kOdejmowanie, kMnozenie, kDzielenie, kHelp, kAbout};
}
}  // namespace screennames
