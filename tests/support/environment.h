// SPDX-License-Identifier: GPL-3.0-or-later
// The program's surroundings that a test or a tool replaces, in one place: where problems
// come from, what a message box does, what ending the program does and which registry the
// About box reads. Whatever is left empty keeps the program's own.
#pragma once

#include "forms/messagebox.h"
#include "info/aboutbox.h"

#include <functional>

class RandomSource;

struct Environment
{
    RandomSource* random = nullptr;     // not owned; nullptr: the clock-seeded source
    msgbox::Handler messageBox;         // empty: the real modal box
    std::function<void()> quit;         // empty: leave the event loop
    AboutBox::PlatformFactory platform; // empty: the system's registry
};

// Declares the application's identity and makes every screen known (once), then puts the
// surroundings in place.
void useEnvironment(const Environment& environment);

// Replaces one part only.
void useMessageBox(msgbox::Handler handler);
void usePlatform(AboutBox::PlatformFactory factory);
