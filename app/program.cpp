// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/appinfo.h"
#include "app/languagemenu.h"
#include "drill/drillscreen.h"
#include "drill/topics.h"
#include "info/helpscreen.h"
#include "menu/startscreen.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// An empty function means the program's own way out: exit(0) from the event loop.
std::function<void()> orLeaveTheEventLoop(std::function<void()> quit)
{
    if (quit)
        return quit;
    return [] { QCoreApplication::exit(0); };
}

// No factory given means this system's registry platform.
AboutBox::PlatformFactory orThisSystem(AboutBox::PlatformFactory systemInformation)
{
    if (systemInformation)
        return systemInformation;
    return &sysinfo::makeSystemRegistryPlatform;
}

}  // namespace

// Members are built in declaration order. m_ownRandom and m_ownMessages come before the
// references, so each reference binds to a finished object, and m_ownMessages is only made when no
// presenter was handed in.
Program::Program(Surroundings surroundings)
    : m_ownMessages(surroundings.messages ? nullptr
                                          : std::make_unique<ModalMessageBox>(appinfo::title())),
      m_random(surroundings.random ? *surroundings.random : m_ownRandom),
      m_messages(surroundings.messages ? *surroundings.messages : *m_ownMessages),
      m_systemInformation(orThisSystem(std::move(surroundings.systemInformation))),
      m_screens(std::make_unique<ScreenRegister>(orLeaveTheEventLoop(std::move(surroundings.quit))))
{
    // Runs before the language is chosen and before any screen is registered.
    appinfo::install();
    // No remembered choice: the program stores nothing, and starts as the system asks.
    m_translations.use(
        startLanguage(surroundings.uiLanguages.value_or(QLocale::system().uiLanguages())));
    // Only builders are registered here. No screen exists until show() asks for it by name.
    registerScreens();
}

Program::Program() : Program(Surroundings{}) {}

Program::~Program() = default;

void Program::showMainMenu()
{
    m_screens->show(StartScreen::kName);
}

std::function<void()> Program::ending()
{
    // Holds `this`. m_screens is declared last, so it is destroyed first and takes the screens
    // that hold this function with it.
    return [this] { m_screens->endProgram(); };
}

Form* Program::withHelp(Form* screen)
{
    // Using the register as the context object drops the connection when the register is
    // destroyed.
    QObject::connect(screen, &Form::helpRequested, m_screens.get(),
                     [this] { m_screens->show(HelpScreen::kName); });
    return screen;
}

Form* Program::withLanguages(Form* screen, const QString& menuName)
{
    LanguageMenu::addTo(screen, menuName, m_translations);
    return screen;
}

// A template, because aboutRequested belongs to the screen types rather than to Form.
template <typename Screen> Screen* Program::withInfoMenu(Screen* screen)
{
    QObject::connect(screen, &Screen::aboutRequested, m_screens.get(),
                     [this] { m_screens->show(AboutBox::kName); });
    withHelp(screen);
    return screen;
}

void Program::registerScreens()
{
    ScreenRegister& screens = *m_screens;
    screens.registerScreen(StartScreen::kName, [this] {
        auto* start = withInfoMenu(new StartScreen(ending(), m_pictures));
        withLanguages(start, QStringLiteral("program"));
        QObject::connect(start, &StartScreen::topicRequested, m_screens.get(),
                         [this](Operation operation) { m_screens->show(topic(operation).name); });
        return start;
    });
    for (Operation operation : allOperations()) {
        const TopicDescription& t = topic(operation);
        // The builder keeps a reference to the description that topic() returned, not a copy.
        screens.registerScreen(t.name, [this, &t] {
            auto* drill =
                withInfoMenu(new DrillScreen(t, m_random, m_messages, ending(), m_pictures));
            withLanguages(drill, QStringLiteral("program"));
            return drill;
        });
    }
    // The help screen and the About box get only the help link: no language menu and no About
    // request.
    screens.registerScreen(HelpScreen::kName, [this] { return withHelp(new HelpScreen); });
    screens.registerScreen(AboutBox::kName, [this] {
        return withHelp(
            new AboutBox(appinfo::title(), m_messages, m_systemInformation, m_pictures));
    });
}
