// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drillscreen.h"

#include "accessibility/announcement.h"
#include "assets/artwork.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/randomsource.h"
#include "rules/spoken.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "windows/messagebox.h"
#include "workarounds/descriptionevent.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

DrillScreen::DrillScreen(const TopicDescription& topic, RandomSource& random,
                         MessagePresenter& messages, std::function<void()> endProgram,
                         PictureStore& pictures, QWidget* parent)
    : Form(topic.name, parent), m_topic(topic), m_random(random), m_messages(messages),
      m_endProgram(std::move(endProgram)), m_game(topic.operation), m_announcement(this)
{
    setWindowIcon(QIcon(artwork::picture(m_topic.icon)));
    client()->setBackColour(QColor(artwork::kLavender));
    if (!m_topic.backgroundPicture.isEmpty())
        client()->setBackgroundPicture(pictures.load(artwork::picture(m_topic.backgroundPicture)));

    buildMenu();
    buildControls(pictures);
    m_endSign->hide();
    m_reward->hide();
    m_emptyPicture->hide();
    connectEvent(m_endSign, &Label::clicked, [this] { m_endProgram(); });
    connectEvent(m_askButton, &QPushButton::clicked, &DrillScreen::askProblem);
    connectEvent(m_checkButton, &QPushButton::clicked, &DrillScreen::checkAnswer);

    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("Timer1"));
    m_blinkTimer->setInterval(m_topic.blinkPeriodMs);
    connect(m_blinkTimer, &QTimer::timeout, this, &DrillScreen::blink);

    QList<QWidget*> order;
    for (TabStop stop : std::as_const(m_topic.tabOrder)) {
        switch (stop) {
        case TabStop::AnswerBox:
            order.append(m_answerBox);
            break;
        case TabStop::AskButton:
            order.append(m_askButton);
            break;
        case TabStop::CheckButton:
            order.append(m_checkButton);
            break;
        case TabStop::ProgressRow:
            for (PictureBox* slot : m_progressRow)
                order.append(slot);
            break;
        case TabStop::Decoration:
            order.append(m_decoration);
            break;
        }
    }
    setTabOrderList(order);
    setDefaultButton(m_askButton);

    setBorder(m_topic.border);
    setClientSize(m_topic.clientWidth, m_topic.clientHeight);
    retranslate();
}

void DrillScreen::buildMenu()
{
    QMenu* gameMenu = addMenu(QStringLiteral("gra"), m_topic.gameMenu);
    addMenuItem(gameMenu, QStringLiteral("powrot"), QT_TR_NOOP("powrót do menu"),
                [this] { close(); });
    addMenuItem(gameMenu, QStringLiteral("nowa"), QT_TR_NOOP("nowa"), &DrillScreen::newGame);
    addMenuItem(gameMenu, QStringLiteral("zak"), QT_TR_NOOP("zakończ"),
                [this] { m_endProgram(); });
    QMenu* programMenu = addMenu(QStringLiteral("program"), m_topic.programMenu);
    addMenuItem(programMenu, QStringLiteral("inf"), QT_TR_NOOP("informacje"),
                [this] { emit aboutRequested(); });
    addMenuItem(programMenu, QStringLiteral("pom"), QT_TR_NOOP("pomoc"),
                [this] { emit helpRequested(); });
}

Label* DrillScreen::buildLabel(const QString& name, const LabelRow& row)
{
    Label::Look look;
    look.back = QColor(row.back);
    look.text = row.text;
    look.font = row.font;
    look.alignment = row.alignment;
    return new Label(name, QString(), row.place, look, client());
}

QPushButton* DrillScreen::buildButton(const QString& name, const ButtonRow& row)
{
    return makeButton(name, QString(), row.place, row.font, client());
}

PictureBox* DrillScreen::buildPicture(const QString& name, const PictureRow& row,
                                      PictureStore& pictures)
{
    auto* box = new PictureBox(name, client());
    box->setGeometry(row.place.toPixels());
    box->setFrame(row.framed ? PictureBox::Frame::Sunken : PictureBox::Frame::None);
    box->setBackColour(row.back ? QColor(*row.back) : palette().color(QPalette::Button));
    box->setAutoSize(row.sizedToPicture);
    if (!row.picture.isEmpty()) {
        const QString file = artwork::picture(row.picture);
        box->setPicture(row.iconImage ? pictures.loadIconImage(file) : pictures.load(file));
    }
    return box;
}

void DrillScreen::buildControls(PictureStore& pictures)
{
    const TopicDescription& t = m_topic;
    // Labels first, in this order: they lie beneath the buttons, the text box and the picture
    // boxes, and each above those built before it. Their texts come with retranslate.
    m_firstNumber = buildLabel(QStringLiteral("Label1"), t.firstNumber);
    m_sign = buildLabel(QStringLiteral("Label6"), t.sign);
    m_sign->setText(t.signText);
    m_secondNumber = buildLabel(QStringLiteral("Label2"), t.secondNumber);
    m_equals = buildLabel(QStringLiteral("Label7"), t.equals);
    m_equals->setText(QStringLiteral("="));
    m_verdict = buildLabel(QStringLiteral("Label3"), t.verdict);
    m_resultsHeading = buildLabel(QStringLiteral("Label8"), t.resultsHeading);
    m_correctCount = buildLabel(QStringLiteral("Label4"), t.correctCount);
    m_wrongCount = buildLabel(QStringLiteral("Label5"), t.wrongCount);
    m_endSign = buildLabel(QStringLiteral("Label9"), t.endSign);

    m_answerBox = makeTextBox(QStringLiteral("Text1"), t.answerBox.place, t.answerBox.font,
                              t.answerBox.alignment, kAnswerLength, *this, client());
    m_askButton = buildButton(QStringLiteral("Command1"), t.askButton);
    m_checkButton = buildButton(QStringLiteral("Command2"), t.checkButton);

    const SlotRow& s = t.progressRow;
    for (int n = 0; n < kSlotCount; ++n) {
        auto* slot = new PictureBox(QStringLiteral("Picture2(%1)").arg(n), client());
        slot->setGeometry(
            design::TwipsRect{s.left + s.step * n, s.top, s.width, s.height}.toPixels());
        slot->setBackColour(QColor(s.back));
        m_progressRow[std::size_t(n)] = slot;
    }

    m_reward = buildPicture(QStringLiteral("Picture1"), t.reward, pictures);
    m_emptyPicture = buildPicture(QStringLiteral("Picture3"), t.emptyPicture, pictures);
    if (t.decoration)
        m_decoration = buildPicture(QStringLiteral("Picture4"), *t.decoration, pictures);
}

void DrillScreen::retranslate()
{
    const TopicDescription& t = m_topic;
    const auto topicText = [](const char* source) {
        return QCoreApplication::translate("topics", source);
    };
    setWindowTitle(topicText(t.caption));
    // The descriptions say what each control is for.
    m_firstNumber->setAccessibleDescription(tr("Pierwsza liczba działania"));
    m_sign->setAccessibleDescription(
        tr("Znak działania %1").arg(spoken::operatorWord(t.operation)));
    m_secondNumber->setAccessibleDescription(tr("Druga liczba działania"));
    m_equals->setAccessibleDescription(tr("Znak równości"));
    m_verdict->setAccessibleDescription(tr("Ocena odpowiedzi, a na końcu gry ocena szkolna"));
    m_resultsHeading->setText(tr("WYNIKI"));
    m_resultsHeading->setAccessibleDescription(tr("Nagłówek liczby odpowiedzi"));
    m_correctCount->setAccessibleDescription(tr("Liczba dobrych odpowiedzi"));
    m_wrongCount->setAccessibleDescription(tr("Liczba złych odpowiedzi"));
    m_endSign->setText(tr("KONIEC"));
    m_endSign->setAccessibleDescription(tr("Koniec gry, kliknięcie zamyka program"));
    m_answerBox->setAccessibleName(tr("Wynik"));
    m_askButton->setText(tr("zadaj przykład"));
    m_askButton->setAccessibleDescription(tr("Pokazuje nowe działanie"));
    m_checkButton->setText(tr("sprawdź"));
    m_checkButton->setAccessibleDescription(tr("Sprawdza wpisany wynik"));

    const QString rewardName = topicText(t.rewardName);
    // No description for the slots: the row is ten slots, and a reader would say it on every one.
    for (int n = 0; n < kSlotCount; ++n) {
        m_progressRow[std::size_t(n)]->setAccessibleNames(
            tr("Miejsce na nagrodę %1, puste").arg(n + 1),
            tr("Miejsce na nagrodę %1, %2").arg(n + 1).arg(rewardName));
    }
    const QString rewardPicture = tr("Nagroda, %1").arg(rewardName);
    m_reward->setAccessibleNames(rewardPicture, rewardPicture);
    const QString emptyPicture = tr("Puste miejsce na nagrodę");
    m_emptyPicture->setAccessibleNames(emptyPicture, emptyPicture);
    if (m_decoration) {
        const QString decoration = tr("Obrazek, %1").arg(topicText(t.decorationName));
        m_decoration->setAccessibleNames(decoration, decoration);
    }

    // What the game shows and says, from its state.
    if (state().i > 0)
        m_correctCount->setText(feedback::correctCount(state().i));
    if (state().k > 0)
        m_wrongCount->setText(feedback::wrongCount(state().k));
    showFeedback(m_feedback);
    // The answer box describes the moment: how to get a problem, the open problem, the verdict
    // on the answer, the end (see tell). Quietly: the child hears it on coming back to the box.
    QString moment;
    if (phase() == DrillPhase::Finished) {
        m_end = spoken::gameEnd(state());
        moment = m_end;
        if (m_endCarrier)
            m_endCarrier->setQuietDescription(m_end);
        // Where Enter in the finale said it from the control the focus was on.
        for (PictureBox* box : m_progressRow) {
            if (!box->accessibleDescription().isEmpty())
                box->setAccessibleDescription(m_end);
        }
        if (m_decoration && !m_decoration->accessibleDescription().isEmpty())
            m_decoration->setAccessibleDescription(m_end);
    } else if (phase() == DrillPhase::ProblemOpen) {
        moment = spoken::problem(t.operation, state());
    } else if (m_told) {
        moment = spoken::outcome(state(), *m_told,
                                 QCoreApplication::translate("topics", t.rewardWord));
    }
    if (moment.isEmpty())
        moment = spoken::howToAsk(defaultButton() == m_askButton);
    m_answerBox->setAccessibleDescription(moment);
}

void DrillScreen::showFeedback(Feedback shown)
{
    m_feedback = shown;
    switch (shown) {
    case Feedback::None:
        m_verdict->clear();
        break;
    case Feedback::Blank:
        m_verdict->setText(QStringLiteral(" "));
        break;
    case Feedback::Praise:
        m_verdict->setText(feedback::praise());
        break;
    case Feedback::Wrong:
        m_verdict->setText(feedback::wrongLine(numberText(state().x), m_topic.operatorText,
                                               numberText(state().y), state().z));
        break;
    case Feedback::Grade:
        m_verdict->setText(gradeCaption(state().scorePercent));
        break;
    }
}

void DrillScreen::load()
{
    m_game.load(m_random);
    m_checkButton->setEnabled(false);
}

void DrillScreen::shutdown()
{
    m_blinkTimer->stop();
}

void DrillScreen::askProblem()
{
    // Only while waiting for a problem: the rules refuse any other ask.
    if (!m_game.ask(m_random))
        return;
    const QString problem = spoken::problem(m_topic.operation, state());
    // Where the focus is still to come into the box, the box is described first: a reader
    // presents it with its problem as it arrives.
    const bool inTheBox = focusWidget() == m_answerBox;
    if (!inTheBox)
        m_answerBox->setAccessibleDescription(problem);
    m_firstNumber->setText(numberText(state().x));
    m_secondNumber->setText(numberText(state().y));
    m_told.reset();
    showFeedback(Feedback::Blank);
    // Disabling the focused button first hands the focus on to the answer box.
    m_askButton->setEnabled(false);
    m_checkButton->setEnabled(true);
    setDefaultButton(m_checkButton);
    // Emptied by setting its text, which also empties its undo history; clear() keeps the
    // history, which grew by every key of every answer for as long as the screen was open.
    m_answerBox->setText(QString());
    // Enter may have asked while another control had the focus; the answer box takes it
    // all the same, so the next keys are the answer.
    if (focusWidget() != m_answerBox)
        m_answerBox->setFocus(Qt::OtherFocusReason);
    // Where it had the focus all along, the new problem is said there, last.
    if (inTheBox)
        tell(problem);
}

void DrillScreen::checkAnswer()
{
    const CheckOutcome outcome = m_game.check(m_answerBox->text());
    switch (outcome.verdict) {
    case CheckOutcome::Verdict::NoProblem:
        return;
    case CheckOutcome::Verdict::NotANumber:
        m_messages.show(feedback::notANumber(), this);
        // Back to the answer box, from wherever the check came: the next keys are the answer,
        // and a reader presents the box with its problem.
        if (mayAct(m_answerBox))
            m_answerBox->setFocus(Qt::OtherFocusReason);
        return;
    case CheckOutcome::Verdict::Correct:
        showFeedback(Feedback::Praise);
        if (outcome.filledSlot >= 0 && outcome.filledSlot < kSlotCount)
            m_progressRow[std::size_t(outcome.filledSlot)]->setPicture(m_reward->picture());
        m_correctCount->setText(feedback::correctCount(state().i));
        if (outcome.finished) {
            // Said first, before hiding the answer box hands the focus on: a reader presents
            // events in order, and the child's next key stops it.
            m_end = spoken::gameEnd(state());
            tell(m_end);
            finishGame();
        }
        break;
    case CheckOutcome::Verdict::Wrong:
        showFeedback(Feedback::Wrong);
        m_wrongCount->setText(feedback::wrongCount(state().k));
        break;
    }
    m_told = outcome;
    m_askButton->setEnabled(true);
    setDefaultButton(m_askButton);
    m_checkButton->setEnabled(false);
    // Last, after any move of the focus, which a reader presents first.
    tell(spoken::outcome(state(), outcome,
                         QCoreApplication::translate("topics", m_topic.rewardWord)));
}

void DrillScreen::tell(const QString& line)
{
    if (line.isEmpty())
        return;
    descriptionevent::set(m_answerBox, line);
    if (!descriptionevent::kSaidWhenFocused || !m_answerBox->hasFocus())
        m_announcement.say(line);
}

void DrillScreen::finishGame()
{
    m_blinkTimer->start();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_firstNumber, m_secondNumber, m_sign, m_equals,
                                         m_answerBox, m_checkButton, m_askButton})
        w->hide();
    showFeedback(Feedback::Grade);
    m_endHolder = qobject_cast<PictureBox*>(focusWidget());
}

void DrillScreen::blink()
{
    // From the first blink on, where-am-I on the control that the end left the focus on says
    // the end again; not at once, for a reader presents that control right after the end and
    // would say the end twice. Quietly: the finale says nothing.
    if (m_endHolder) {
        m_endHolder->setQuietDescription(m_end);
        m_endCarrier = m_endHolder;
        m_endHolder = nullptr;
    }
    m_endSign->setVisible(m_endSign->isHidden());
    // The slots blink by drawing blank, not by hiding, so that the focus stays where it is.
    for (int n = 0; n < kSlotCount; n += 2)
        m_progressRow[std::size_t(n)]->setBlank(!m_progressRow[std::size_t(n)]->isBlank());
}

void DrillScreen::resetGame()
{
    m_game.reset();
    m_blinkTimer->stop();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_firstNumber, m_secondNumber, m_verdict, m_sign, m_equals,
                                         m_answerBox, m_askButton, m_checkButton})
        w->show();
    for (PictureBox* slot : m_progressRow)
        slot->setBlank(false);
    // The end goes from the controls that carried it for where-am-I.
    QList<PictureBox*> carriers(m_progressRow.begin(), m_progressRow.end());
    if (m_decoration)
        carriers.append(m_decoration);
    for (PictureBox* box : std::as_const(carriers)) {
        box->setQuietDescription({});
        if (!box->accessibleDescription().isEmpty())
            box->setAccessibleDescription({});
    }
    m_endHolder = nullptr;
    m_endCarrier = nullptr;
    m_told.reset();
    m_feedback = Feedback::None;
    for (Label* label : {m_firstNumber, m_secondNumber, m_verdict, m_correctCount, m_wrongCount})
        label->clear();
    m_endSign->hide();
    m_answerBox->setText(QString());
    for (PictureBox* slot : m_progressRow)
        slot->setPicture(m_emptyPicture->picture());
    m_askButton->setEnabled(true);
    m_checkButton->setEnabled(false);
}

void DrillScreen::newGame()
{
    resetGame();
    // Enter asks unless a problem was open: then the default stays with "sprawdź", disabled.
    tell(spoken::newGame(defaultButton() == m_askButton));
}

void DrillScreen::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (plain && enter && phase() == DrillPhase::Finished) {
        // Enter does nothing in the finale; a child who pressed it as after every answer has
        // just cut the reader short, and hears the end again, from the control the focus is
        // on, which keeps it for where-am-I.
        if (mayAct()) {
            QWidget* here = focusWidget();
            if (descriptionevent::kSaidWhenFocused && here && here->hasFocus())
                descriptionevent::set(here, m_end);
            else
                m_announcement.say(m_end);
        }
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (plain && typed.size() == 1 && typed.front().isDigit() &&
        phase() == DrillPhase::ProblemOpen && focusWidget() != m_answerBox && mayAct(m_answerBox)) {
        // A stray Tab has taken the focus off the answer box; the digit is meant for it.
        m_answerBox->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(event->type(), event->key(), event->modifiers(), typed,
                        event->isAutoRepeat(), event->count());
        QCoreApplication::sendEvent(m_answerBox, &again);
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}
