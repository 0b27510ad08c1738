// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "drillscreen.h"
#include "infoscreens.h"
#include "screenames.h"
#include "screens.h"
#include "startscreen.h"
#include "topics.h"

namespace program {

void registerScreens()
{
    Screens& screens = Screens::instance();
    screens.registerScreen(screenames::kStart, [] { return new StartScreen; });
    for (Operation operation : allOperations()) {
        const TopicDescription& t = topic(operation);
        screens.registerScreen(t.name, [&t] { return new DrillScreen(t); });
    }
    info::registerScreens(screens);
}

}  // namespace program
