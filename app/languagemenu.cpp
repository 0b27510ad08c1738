// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languagemenu.h"

#include "languages/languages.h"
#include "windows/form.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>

namespace {

// One title in all three languages, the one of the moment first: a child finds the menu
// whichever of them they read.
QString menuTitle()
{
    // The three names are the source text, so they are what shows when no translation for the
    // context "LanguageMenu" is loaded.
    return QCoreApplication::translate("LanguageMenu", "język, мова, language",
                                       "the menu of languages, its own first");
}

}  // namespace

LanguageMenu* LanguageMenu::addTo(Form* window, const QString& menuName,
                                  Translations& translations)
{
    // Only a menu placed directly on the bar under that object name counts. If there is none,
    // nothing is added and the caller gets nullptr.
    auto* menu = window->menuBar()->findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
    if (!menu)
        return nullptr;
    auto* languages = new LanguageMenu(window, translations, menu);
    menu->addMenu(languages);
    return languages;
}

LanguageMenu::LanguageMenu(Form* window, Translations& translations, QWidget* parent)
    : QMenu(menuTitle(), parent), m_choices(new QActionGroup(this))
{
    setObjectName(QStringLiteral("jezyk"));
    for (const Language& language : languages()) {
        QAction* choice = addAction(language.nativeName);
        choice->setObjectName(QStringLiteral("jezyk_%1").arg(language.code));
        choice->setCheckable(true);
        choice->setData(language.code);
        m_choices->addAction(choice);
        // The choice is acted on only while the window still exists and its mayAct lets this
        // action through. `translations` is held by reference, so it has to outlive the menu.
        const QPointer<Form> guard(window);
        connect(choice, &QAction::triggered, this,
                [guard, choice, &translations, code = language.code] {
                    if (guard && guard->mayAct(choice))
                        translations.use(code);
                });
    }
    // Ticks the language already in use, because the changed signal only reports later switches.
    showCurrent(translations.current());
    connect(&translations, &Translations::changed, this, &LanguageMenu::showCurrent);
}

void LanguageMenu::showCurrent(const QString& code)
{
    // Each action compares the code stored in its data with `code`, so only the action whose code
    // matches ends up checked.
    for (QAction* choice : m_choices->actions())
        choice->setChecked(choice->data().toString() == code);
}

void LanguageMenu::changeEvent(QEvent* event)
{
    // The language names stay as they are (each in its own name); only the shared title is looked
    // up again in the new language.
    if (event->type() == QEvent::LanguageChange)
        setTitle(menuTitle());
    QMenu::changeEvent(event);
}
