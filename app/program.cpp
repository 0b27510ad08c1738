// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "drill/drillscreen.h"
#include "drill/topics.h"
#include "windows/screens.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "menu/startscreen.h"

namespace program {

namespace {

void showTopic(Operation operation)
{
    Screens::instance().show(topic(operation).name);
}

// Every screen asks for help (F1, and the menu item "pomoc" where it has one).
Form* withHelp(Form* screen)
{
    QObject::connect(screen, &Form::helpRequested,
                     [] { Screens::instance().show(HelpScreen::kName); });
    return screen;
}

// Every screen with a menu "informacje" asks for the About box as well.
template <typename S> S* withInfoMenu(S* screen)
{
    QObject::connect(screen, &S::aboutRequested, [] { Screens::instance().show(AboutBox::kName); });
    withHelp(screen);
    return screen;
}

}  // namespace

void registerScreens()
{
    Screens& screens = Screens::instance();
    screens.registerScreen(StartScreen::kName, [] {
        auto* start = withInfoMenu(new StartScreen);
        QObject::connect(start, &StartScreen::topicRequested, &showTopic);
        return start;
    });
    for (Operation operation : allOperations()) {
        const TopicDescription& t = topic(operation);
        screens.registerScreen(t.name, [&t] { return withInfoMenu(new DrillScreen(t)); });
    }
    screens.registerScreen(HelpScreen::kName, [] { return withHelp(new HelpScreen); });
    screens.registerScreen(AboutBox::kName, [] { return withHelp(new AboutBox); });
}

void start()
{
    Screens::instance().show(StartScreen::kName);
}

}  // namespace program
