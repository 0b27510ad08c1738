// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's title and version, as the program on top declares them: the message
// box takes its caption from here and an About box shows them.
#pragma once

#include <QString>

struct AppIdentity
{
    QString title;
    int major = 0;
    int minor = 0;
    int revision = 0;

    // "1.0.0": each number as plain integer text.
    QString versionText() const
    {
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
    }
};

// Set once at start-up, before the first window shows.
void setAppIdentity(const AppIdentity& identity);
const AppIdentity& appIdentity();
