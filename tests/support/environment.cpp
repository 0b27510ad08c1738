// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/environment.h"

#include "app/appinfo.h"
#include "app/program.h"
#include "accessibility/accessibleroles.h"
#include "workarounds/menubarkeys.h"
#include "windows/screens.h"

#include <QCoreApplication>

void registerProgram()
{
    // The lambda runs only on the first call, so installing and registering happen once per
    // process however many tests call this.
    static const bool registered = [] {
        appinfo::install();
        accessibleroles::install();
        menubarkeys::install(*QCoreApplication::instance());
        program::registerScreens();
        return true;
    }();
    Q_UNUSED(registered);
}

namespace environment {

// Hands back the handler it replaced, which QuitGuard restores when it ends.
std::function<void()> setQuit(std::function<void()> quit)
{
    return Screens::instance().setQuitHandler(std::move(quit));
}

}  // namespace environment
