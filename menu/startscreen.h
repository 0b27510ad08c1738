// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu screen `start`: four topic tiles, the menu picture and the menu bar.
#pragma once

#include "rules/drillstate.h"
#include "windows/form.h"

#include <QList>

#include <functional>
#include <tuple>

class Label;
class PictureBox;
class PictureStore;

class StartScreen : public Form
{
    Q_OBJECT
public:
    // The window's name, under which the program shows it.
    static inline const QString kName = QStringLiteral("start");

    // `endProgram` ends the program at once ("zakończ"); the pictures come from `pictures`.
    StartScreen(std::function<void()> endProgram, PictureStore& pictures,
                QWidget* parent = nullptr);

signals:
    // What the screen asks the program to show.
    void topicRequested(Operation operation);
    void aboutRequested();

protected:
    void retranslate() override;

private:
    // The source texts of the controls: each label's caption and description, each arrow's name.
    QList<std::tuple<Label*, const char*, const char*>> m_labels;
    QList<std::pair<PictureBox*, const char*>> m_arrows;
    PictureBox* m_menuPicture = nullptr;
};
