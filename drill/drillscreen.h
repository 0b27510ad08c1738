// SPDX-License-Identifier: GPL-3.0-or-later
// One drill screen class for all four topics; a topic description gives its looks.
#pragma once

#include "accessibility/announcement.h"
#include "drill/topics.h"
#include "rules/drillgame.h"
#include "windows/form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class Label;
class MessagePresenter;
class PictureBox;
class PictureStore;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTimer;
class RandomSource;

class DrillScreen : public Form
{
    Q_OBJECT
public:
    // The screen of `topic`. Its problems come from `random`, a text that is no number is
    // shown by `messages`, `endProgram` ends the program at once ("zakończ", a click on
    // "KONIEC"), and the pictures come from `pictures`.
    DrillScreen(const TopicDescription& topic, RandomSource& random, MessagePresenter& messages,
                std::function<void()> endProgram, PictureStore& pictures,
                QWidget* parent = nullptr);

    const TopicDescription& topic() const { return m_topic; }
    const DrillState& state() const { return m_game.state(); }
    DrillPhase phase() const { return m_game.phase(); }

    // A game begins: the random source reseeded, both counts at 0, "sprawdź" disabled.
    void load() override;
    void shutdown() override;

    // The answer box takes at most this many characters.
    static constexpr int kAnswerLength = 3;

signals:
    // What the screen asks the program to show (help: Form::helpRequested).
    void aboutRequested();

protected:
    // Every text in the language of the moment; what the game shows and says is rendered
    // again from its state.
    void retranslate() override;
    // Enter in the finale says the end again; a digit typed while a problem is open and
    // another control has the focus goes into the answer box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the feedback line shows, kept apart from its text so that a change of language
    // renders it again from the game's state.
    enum class Feedback { None, Blank, Praise, Wrong, Grade };

    // "zadaj przykład": the next problem, shown, and the answer box ready for its answer.
    void askProblem();
    // "sprawdź": the typed answer judged, and what it earned shown and said.
    void checkAnswer();
    // One tick of the finale: "KONIEC" and every second slot take turns.
    void blink();
    // The menu item "nowa": a new game on the same screen.
    void newGame();
    // The game is over: the grade that the rules gave, the problem hidden, the finale on.
    void finishGame();
    // The feedback line as m_feedback and the game's state give it.
    void showFeedback(Feedback feedback);
    void resetGame();

    void buildControls(PictureStore& pictures);
    void buildMenu();
    // A control of the topic's table under its name in the design, with what a screen reader
    // says of it.
    Label* buildLabel(const QString& name, const LabelRow& row);
    QPushButton* buildButton(const QString& name, const ButtonRow& row);
    PictureBox* buildPicture(const QString& name, const PictureRow& row, PictureStore& pictures);
    // Says a line to a screen reader: as the answer box's description while the box has the
    // focus (Orca says a new description of the focused control as it is, with no role name
    // before it), otherwise as a notice. The box keeps the line as its description either
    // way, so that where-am-I in the box says it again. Nothing for empty text.
    void tell(const QString& line);

    TopicDescription m_topic;
    RandomSource& m_random;
    MessagePresenter& m_messages;
    std::function<void()> m_endProgram;
    DrillGame m_game;
    // What the screen says to a reader beyond what it shows: problem, verdict, grade.
    Announcement m_announcement;
    // The end of the last game as said, for Enter and where-am-I in the finale; and the
    // control that the end left the focus on, which carries it from the first blink on.
    QString m_end;
    QPointer<PictureBox> m_endHolder;
    QPointer<PictureBox> m_endCarrier;  // the control that holds it, once it does
    Feedback m_feedback = Feedback::None;
    // The last check's outcome while the answer box still describes it.
    std::optional<CheckOutcome> m_told;

    // The controls that change; buildControls gives each its name in the design.
    Label* m_firstNumber = nullptr;
    Label* m_sign = nullptr;
    Label* m_secondNumber = nullptr;
    Label* m_equals = nullptr;
    Label* m_verdict = nullptr;
    Label* m_correctCount = nullptr;
    Label* m_wrongCount = nullptr;
    Label* m_resultsHeading = nullptr;
    Label* m_endSign = nullptr;
    QLineEdit* m_answerBox = nullptr;
    QPushButton* m_askButton = nullptr;
    QPushButton* m_checkButton = nullptr;
    std::array<PictureBox*, kSlotCount> m_progressRow{};
    PictureBox* m_reward = nullptr;
    PictureBox* m_emptyPicture = nullptr;
    PictureBox* m_decoration = nullptr;  // nullptr where the topic has none
    QTimer* m_blinkTimer = nullptr;
};
