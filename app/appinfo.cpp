// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appinfo.h"

#include "windows/appidentity.h"

#include <QGuiApplication>

namespace appinfo {

QString title()
{
    return QStringLiteral("rachuśki");
}

QString versionText()
{
    return QStringLiteral(RACHUSKI_VERSION);
}

void install()
{
    QCoreApplication::setApplicationName(QStringLiteral("rachuski"));
    QCoreApplication::setApplicationVersion(versionText());
    // Names the installed desktop entry, so that Wayland shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RACHUSKI_APP_ID));
    // Not the application's display name: Qt would append that to every window caption.
    setAppTitle(title());
}

}  // namespace appinfo
