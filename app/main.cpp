// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program shows its main menu screen and from then on only reacts to events.
#include "appinfo.h"
#include "program.h"
#include "screenames.h"
#include "screens.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rachuski"));
    QApplication::setApplicationVersion(appinfo::versionText());
    // Names the installed desktop entry, so that Wayland shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RACHUSKI_APP_ID));
    // The screens decide when the program ends: help and About count as windows too.
    QApplication::setQuitOnLastWindowClosed(false);

    program::registerScreens();
    Screens::instance().show(screenames::kStart);
    const int status = QApplication::exec();
    Screens::instance().destroyAll();
    return status;
}
