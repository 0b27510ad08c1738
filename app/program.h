// SPDX-License-Identifier: GPL-3.0-or-later
// The program as main() builds it: the register of screens, which name shows which screen,
// where each screen's requests go, and what each screen is handed when it is built.
#pragma once

#include "info/aboutbox.h"
#include "languages/languages.h"
#include "rules/randomsource.h"
#include "widgets/picture.h"
#include "windows/messagebox.h"
#include "windows/screenregister.h"

#include <functional>
#include <memory>
#include <optional>

class Program
{
public:
    // What the program takes from around it; whatever is left out is the program's own.
    // A test hands in its own.
    struct Surroundings
    {
        RandomSource* random = nullptr;        // not owned; none: a clock-seeded source
        MessagePresenter* messages = nullptr;  // not owned; none: the modal message box
        std::function<void()> quit;            // what ending does; none: leave the event loop
        // Which registry the About box reads; none: this system's.
        AboutBox::PlatformFactory systemInformation;
        // The interface languages the program starts from, most wanted first; none: the
        // system's.
        std::optional<QStringList> uiLanguages;
    };

    // Declares the program's identity to Qt and makes every screen known.
    Program();
    explicit Program(Surroundings surroundings);
    // Every screen still open goes first.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main menu screen, as the program does when it starts.
    void showMainMenu();

    ScreenRegister& screens() { return *m_screens; }
    const ScreenRegister& screens() const { return *m_screens; }
    const PictureStore& pictures() const { return m_pictures; }
    Translations& translations() { return m_translations; }

private:
    void registerScreens();
    // Every screen asks for help (F1, and the menu item "pomoc" where it has one).
    Form* withHelp(Form* screen);
    // Every screen with a menu "informacje" asks for the About box as well.
    template <typename Screen> Screen* withInfoMenu(Screen* screen);
    // What a screen calls to end the program at once.
    std::function<void()> ending();
    // The menu of languages, on the screen's menu `menuName`.
    Form* withLanguages(Form* screen, const QString& menuName);

    ClockSeededRandom m_ownRandom;
    std::unique_ptr<MessagePresenter> m_ownMessages;
    RandomSource& m_random;
    MessagePresenter& m_messages;
    AboutBox::PlatformFactory m_systemInformation;
    PictureStore m_pictures;
    Translations m_translations;
    // Last, so that the screens go before what they were handed.
    std::unique_ptr<ScreenRegister> m_screens;
};
