// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu screen `start`: four topic tiles, the menu picture and the menu bar.
#pragma once

#include "windows/form.h"
#include "rules/drillstate.h"

class Label;
class PictureBox;
class QAction;
class QMenu;

class StartScreen : public Form
{
    Q_OBJECT
public:
    // The window's name, under which the program shows it.
    static inline const QString kName = QStringLiteral("start");

    explicit StartScreen(QWidget* parent = nullptr);

    Label* Label1 = nullptr;         // tile "Tabliczka mnożenia"
    Label* Label2 = nullptr;         // tile "dodawanie (do 110)"
    Label* Label3 = nullptr;         // title
    Label* Label4 = nullptr;         // "Wybierz temat"
    Label* Label5 = nullptr;         // tile "Odejmowanie (do100)"
    Label* Label6 = nullptr;         // tile "Dzielenie (do 110)"
    PictureBox* Picture1 = nullptr;  // menu picture
    PictureBox* Picture2 = nullptr;  // arrows, one per tile
    PictureBox* Picture3 = nullptr;
    PictureBox* Picture4 = nullptr;
    PictureBox* Picture5 = nullptr;

    QMenu* program = nullptr;
    QAction* info = nullptr;
    QAction* zak = nullptr;
    QMenu* wyb = nullptr;
    QAction* dod = nullptr;
    QAction* odejm = nullptr;
    QAction* mnoz = nullptr;
    QAction* dziel = nullptr;
    QAction* pom = nullptr;

public slots:
    void Label1_Click();
    void Label2_Click();
    void Label5_Click();
    void Label6_Click();
    void dod_Click();
    void odejm_Click();
    void mnoz_Click();
    void dziel_Click();
    void info_Click();
    void pom_Click();
    void zak_Click();

signals:
    // What the screen asks the program to show.
    void topicRequested(Operation operation);
    void aboutRequested();
};
