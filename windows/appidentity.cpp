// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/appidentity.h"

namespace {
QString& stored()
{
    // Built on first call, so a title set during another file's static initialisation still finds
    // it ready.
    static QString title;
    return title;
}
}  // namespace

void setAppTitle(const QString& title)
{
    stored() = title;
}

QString appTitle()
{
    return stored();
}
