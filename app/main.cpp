// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program shows its main menu screen and from then on only reacts to events.
#include "app/appinfo.h"
#include "app/program.h"
#include "forms/screens.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    appinfo::install();
    // The screens decide when the program ends: help and About count as windows too.
    QApplication::setQuitOnLastWindowClosed(false);

    program::registerScreens();
    program::start();
    const int status = QApplication::exec();
    Screens::instance().destroyAll();
    return status;
}
