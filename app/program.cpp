// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "drill/drillscreen.h"
#include "drill/topics.h"
#include "forms/screens.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "menu/startscreen.h"

namespace program {

namespace {

void showTopic(Operation operation)
{
    Screens::instance().show(topic(operation).name);
}

// Every screen with a menu "informacje" and "pomoc" asks for these two.
template <typename S> S* withInfoMenu(S* screen)
{
    QObject::connect(screen, &S::aboutRequested, [] { Screens::instance().show(AboutBox::kName); });
    QObject::connect(screen, &S::helpRequested, [] { Screens::instance().show(HelpScreen::kName); });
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
    screens.registerScreen(HelpScreen::kName, [] { return new HelpScreen; });
    screens.registerScreen(AboutBox::kName, [] { return new AboutBox; });
}

void start()
{
    Screens::instance().show(StartScreen::kName);
}

}  // namespace program
