// SPDX-License-Identifier: GPL-3.0-or-later
// The program's surroundings that a test or a tool replaces, in one place: where problems
// come from, what a message box does, what ending the program does and which registry the
// About box reads. Each guard puts one part in place for its lifetime and brings back what
// was there before; whatever no guard replaces keeps the program's own.
#pragma once

#include "windows/messagebox.h"
#include "info/aboutbox.h"
#include "rules/randomsource.h"

#include <functional>
#include <utility>

// Declares the application's identity and makes every screen known, once per process.
void registerProgram();

namespace environment {

// One swap: the setter returns what it replaces.
template <typename T, T (*set)(T)> class Swap
{
public:
    explicit Swap(T value) : m_before(set(std::move(value))) {}
    ~Swap() { set(std::move(m_before)); }
    Swap(const Swap&) = delete;
    Swap& operator=(const Swap&) = delete;

private:
    T m_before;
};

std::function<void()> setQuit(std::function<void()> quit);

}  // namespace environment

// Where problems come from (not owned); nullptr: the clock-seeded source.
using RandomGuard = environment::Swap<RandomSource*, &setRandomSource>;
// What a message box does; empty: the real modal box.
using MessageBoxGuard = environment::Swap<msgbox::Handler, &msgbox::setHandler>;
// What ending the program does; empty: leave the event loop.
using QuitGuard = environment::Swap<std::function<void()>, &environment::setQuit>;
// Which registry the About box reads; empty: the system's.
using PlatformGuard = environment::Swap<AboutBox::PlatformFactory, &AboutBox::setPlatformFactory>;
