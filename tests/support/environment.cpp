// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/environment.h"

#include "app/appinfo.h"
#include "app/program.h"
#include "forms/screens.h"
#include "rules/randomsource.h"

void useEnvironment(const Environment& environment)
{
    static const bool registered = [] {
        appinfo::install();
        program::registerScreens();
        return true;
    }();
    Q_UNUSED(registered);
    setRandomSource(environment.random);
    useMessageBox(environment.messageBox);
    Screens::instance().setQuitHandler(environment.quit);
    usePlatform(environment.platform);
}

void useMessageBox(msgbox::Handler handler)
{
    msgbox::setHandler(std::move(handler));
}

void usePlatform(AboutBox::PlatformFactory factory)
{
    AboutBox::setPlatformFactory(std::move(factory));
}
