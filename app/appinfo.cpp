// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appinfo.h"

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
    // Names the installed desktop entry, so that Wayland shows the program's own icon. The
    // title is no application display name, which Qt would append to every window caption:
    // the Program hands it to the message box and the About box.
    QGuiApplication::setDesktopFileName(QStringLiteral(RACHUSKI_APP_ID));
}

}  // namespace appinfo
