// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program shows its main menu screen and from then on only reacts to events.
#include "accessibility/accessibleroles.h"
#include "app/program.h"
#include "workarounds/bridgeguard.h"
#include "workarounds/menubarkeys.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program reads nothing from its command line, and neither may Qt: its own options
    // (-stylesheet FILE, -platform, -style, ...) would change what a child sees. Qt gets the
    // program's name alone; the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still
    // applies. QApplication keeps a reference to the count, so both live as long as it.
    char fallbackName[] = "rachuski";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    // What an assistive tool sends over the accessibility bus is checked before Qt acts on it.
    bridgeguard::install(app);
    // Screen readers know our windows, picture boxes, notices and message box by their roles.
    accessibleroles::install();
    // Left and Right in an open menu go to the next menu, and a reader follows.
    menubarkeys::install(app);
    // The screens decide when the program ends: help and About count as windows too.
    QApplication::setQuitOnLastWindowClosed(false);

    Program program;
    program.showMainMenu();
    return QApplication::exec();
}
