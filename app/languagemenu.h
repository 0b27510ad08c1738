// SPDX-License-Identifier: GPL-3.0-or-later
// The menu that switches the program's language, each language in its own name, so that a
// child who does not read the language of the moment still finds theirs.
#pragma once

#include <QMenu>

class Form;
class QActionGroup;
class Translations;

class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    // Adds the menu, as its last item, to the menu `menuName` on the bar of `window`. Choosing a
    // language switches `translations` (through the window's mayAct, like every event).
    static LanguageMenu* addTo(Form* window, const QString& menuName, Translations& translations);

protected:
    void changeEvent(QEvent* event) override;

private:
    LanguageMenu(Form* window, Translations& translations, QWidget* parent);
    void showCurrent(const QString& code);

    QActionGroup* m_choices = nullptr;
};
