// SPDX-License-Identifier: GPL-3.0-or-later
// One drill screen class for all four topics; a topic description gives its looks.
#pragma once

#include "drillgame.h"
#include "form.h"
#include "topics.h"

#include <array>

class Label;
class PictureBox;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

class DrillScreen : public Form
{
    Q_OBJECT
public:
    explicit DrillScreen(const TopicDescription& topic, QWidget* parent = nullptr);

    const TopicDescription& description() const { return m_topic; }
    const DrillState& state() const { return m_game.state(); }
    DrillPhase phase() const { return m_game.phase(); }

    void Form_Load() override;
    void shutdown() override;

    // Controls under their names in the design.
    Label* Label1;  // first operand
    Label* Label2;  // second operand
    Label* Label3;  // feedback and grade
    Label* Label4;  // count of correct answers
    Label* Label5;  // count of wrong answers
    Label* Label6;  // operation sign
    Label* Label7;  // "="
    Label* Label8;  // "WYNIKI"
    Label* Label9;  // "KONIEC"
    QLineEdit* Text1;
    QPushButton* Command1;                         // "zadaj przykład"
    QPushButton* Command2;                         // "sprawdź"
    PictureBox* Picture1;                          // holds the reward picture, hidden
    std::array<PictureBox*, kSlotCount> Picture2;  // the progress row
    PictureBox* Picture3;                          // empty picture for clearing the row, hidden
    PictureBox* Picture4;                          // decoration; nullptr where the topic has none
    QTimer* Timer1;                                // blink timer of the finale

    QMenu* gra;
    QAction* powrot;
    QAction* nowa;
    QAction* zak;
    QMenu* program;
    QAction* inf;
    QAction* pom;

public slots:
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Label9_Click();
    void powrot_Click();
    void nowa_Click();
    void zak_Click();
    void inf_Click();
    void pom_Click();

private:
    // Draws the next problem; false (and nothing drawn) when no problem may be asked now.
    bool DrawProblem();
    void FinishGame();
    void ResetGame();

    void buildControls();
    void buildPictures();
    void buildMenu();
    QWidget* widgetFor(DrillControl control) const;

    TopicDescription m_topic;
    DrillGame m_game;
};
