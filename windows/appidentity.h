// SPDX-License-Identifier: GPL-3.0-or-later
// Not Qt's applicationDisplayName, which Qt would append to every window caption.
// The running program's title, as the program on top declares it: the message box takes its
// caption from here and an About box shows it. The version is Qt's applicationVersion().
#pragma once

#include <QString>

// Set once at start-up, before the first window shows.
void setAppTitle(const QString& title);
QString appTitle();
