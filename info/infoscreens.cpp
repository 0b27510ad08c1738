// SPDX-License-Identifier: GPL-3.0-or-later
#include "infoscreens.h"

#include "aboutbox.h"
#include "helpscreen.h"
#include "screenames.h"
#include "screens.h"

namespace info {

void registerScreens(Screens& screens)
{
    // Each screen name is registered with a factory lambda that creates a new window whenever it
    // is called.
    screens.registerScreen(screenames::kHelp, [] { return new HelpScreen; });
    screens.registerScreen(screenames::kAbout, [] { return new AboutBox; });
}

}  // namespace info
