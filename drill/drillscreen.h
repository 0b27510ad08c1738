// SPDX-License-Identifier: GPL-3.0-or-later
// One drill screen class for all four topics; a topic description gives its looks.
#pragma once

#include "rules/drillgame.h"
#include "accessibility/announcement.h"
#include "windows/form.h"
#include "drill/topics.h"

#include <QPointer>

#include <array>

class Label;
class PictureBox;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

class DrillScreen : public Form
{
    Q_OBJECT
public:
    explicit DrillScreen(const TopicDescription& topic, QWidget* parent = nullptr);

    const TopicDescription& topic() const { return m_topic; }
    const DrillState& state() const { return m_game.state(); }
    DrillPhase phase() const { return m_game.phase(); }

    void Form_Load() override;
    void shutdown() override;

    // The answer box takes at most this many characters.
    static constexpr int kAnswerLength = 3;

    // Controls under their names in the design.
    Label* Label1 = nullptr;  // first operand
    Label* Label2 = nullptr;  // second operand
    Label* Label3 = nullptr;  // feedback and grade
    Label* Label4 = nullptr;  // count of correct answers
    Label* Label5 = nullptr;  // count of wrong answers
    Label* Label6 = nullptr;  // operation sign
    Label* Label7 = nullptr;  // "="
    Label* Label8 = nullptr;  // "WYNIKI"
    Label* Label9 = nullptr;  // "KONIEC"
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;                 // "zadaj przykład"
    QPushButton* Command2 = nullptr;                 // "sprawdź"
    PictureBox* Picture1 = nullptr;                  // holds the reward picture, hidden
    std::array<PictureBox*, kSlotCount> Picture2{};  // the progress row
    PictureBox* Picture3 = nullptr;  // empty picture for clearing the row, hidden
    PictureBox* Picture4 = nullptr;  // decoration; nullptr where the topic has none
    QTimer* Timer1 = nullptr;        // blink timer of the finale

    QMenu* gra = nullptr;
    QAction* powrot = nullptr;
    QAction* nowa = nullptr;
    QAction* zak = nullptr;
    QMenu* program = nullptr;
    QAction* inf = nullptr;
    QAction* pom = nullptr;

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

signals:
    // What the screen asks the program to show (help: Form::helpRequested).
    void aboutRequested();

protected:
    // Enter in the finale says the end again; a digit typed while a problem is open and
    // another control has the focus goes into the answer box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Draws the next problem; false (and nothing drawn) when no problem may be asked now.
    bool DrawProblem();
    // The game is over: the grade that the rules gave, the problem hidden, the finale on.
    void FinishGame(const QString& grade);
    void ResetGame();

    void buildControls();
    void buildMenu();
    // A control of the topic's table under its name in the design, with what a screen reader
    // says of it.
    Label* buildLabel(const QString& name, const QString& caption, const LabelRow& row,
                      const QString& description);
    QPushButton* buildButton(const QString& name, const QString& caption, const ButtonRow& row,
                             const QString& description);
    PictureBox* buildPicture(const QString& name, const PictureRow& row,
                             const QString& accessibleName);
    // Says a line to a screen reader: as the answer box's description while the box has the
    // focus (Orca says a new description of the focused control as it is, with no role name
    // before it), otherwise as a notice. The box keeps the line as its description either
    // way, so that where-am-I in the box says it again. Nothing for empty text.
    void tell(const QString& line);

    TopicDescription m_topic;
    DrillGame m_game;
    // What the screen says to a reader beyond what it shows: problem, verdict, grade.
    Announcement m_announcement;
    // The end of the last game as said, for Enter and where-am-I in the finale; and the
    // control that the end left the focus on, which carries it from the first blink on.
    QString m_end;
    QPointer<PictureBox> m_endHolder;
};
