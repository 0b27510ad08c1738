// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drillscreen.h"

#include "assets/artwork.h"
#include "accessibility/announcement.h"
#include "widgets/controls.h"
#include "workarounds/descriptionevent.h"
#include "widgets/label.h"
#include "windows/messagebox.h"
#include "widgets/picturebox.h"
#include "windows/screens.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/randomsource.h"
#include "rules/spoken.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

DrillScreen::DrillScreen(const TopicDescription& topic, QWidget* parent)
    : Form(topic.name, parent), m_topic(topic), m_game(topic.operation), m_announcement(this)
{
    setWindowTitle(m_topic.caption);
    setWindowIcon(QIcon(artwork::picture(m_topic.icon)));
    client()->setBackColour(QColor(artwork::kLavender));
    if (!m_topic.backgroundPicture.isEmpty())
        client()->setBackgroundPicture(pictures::load(artwork::picture(m_topic.backgroundPicture)));

    buildMenu();
    buildControls();
    Label9->hide();
    Picture1->hide();
    Picture3->hide();
    connectEvent(Label9, &Label::clicked, &DrillScreen::Label9_Click);
    connectEvent(Command1, &QPushButton::clicked, &DrillScreen::Command1_Click);
    connectEvent(Command2, &QPushButton::clicked, &DrillScreen::Command2_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(m_topic.timerPeriodMs);
    connect(Timer1, &QTimer::timeout, this, &DrillScreen::Timer1_Timer);

    QList<QWidget*> order;
    for (TabStop stop : std::as_const(m_topic.tabOrder)) {
        switch (stop) {
        case TabStop::Text1:
            order.append(Text1);
            break;
        case TabStop::Command1:
            order.append(Command1);
            break;
        case TabStop::Command2:
            order.append(Command2);
            break;
        case TabStop::Slots:
            for (PictureBox* slot : Picture2)
                order.append(slot);
            break;
        case TabStop::Picture4:
            order.append(Picture4);
            break;
        }
    }
    setTabOrderList(order);
    setDefaultButton(Command1);

    setBorder(m_topic.border);
    setClientSize(m_topic.clientWidth, m_topic.clientHeight);
}

void DrillScreen::buildMenu()
{
    gra = addMenu(QStringLiteral("gra"), m_topic.gameMenu);
    powrot = addMenuItem(gra, QStringLiteral("powrot"), QStringLiteral("powrót do menu"),
                         &DrillScreen::powrot_Click);
    nowa = addMenuItem(gra, QStringLiteral("nowa"), QStringLiteral("nowa"),
                       &DrillScreen::nowa_Click);
    zak = addMenuItem(gra, QStringLiteral("zak"), QStringLiteral("zakończ"),
                      &DrillScreen::zak_Click);
    program = addMenu(QStringLiteral("program"), m_topic.programMenu);
    inf = addMenuItem(program, QStringLiteral("inf"), QStringLiteral("informacje"),
                      &DrillScreen::inf_Click);
    pom = addMenuItem(program, QStringLiteral("pom"), QStringLiteral("pomoc"),
                      &DrillScreen::pom_Click);
}

Label* DrillScreen::buildLabel(const QString& name, const QString& caption, const LabelRow& row,
                               const QString& description)
{
    Label::Look look;
    look.back = QColor(row.back);
    look.text = row.text;
    look.font = row.font;
    look.alignment = row.alignment;
    auto* label = new Label(name, caption, row.place, look, client());
    label->setAccessibleDescription(description);
    return label;
}

QPushButton* DrillScreen::buildButton(const QString& name, const QString& caption,
                                      const ButtonRow& row, const QString& description)
{
    QPushButton* button = makeButton(name, caption, row.place, row.font, client());
    button->setAccessibleDescription(description);
    return button;
}

PictureBox* DrillScreen::buildPicture(const QString& name, const PictureRow& row,
                                      const QString& accessibleName)
{
    auto* box = new PictureBox(name, client());
    box->setGeometry(row.place.toPixels());
    box->setFrame(row.framed ? PictureBox::Frame::Sunken : PictureBox::Frame::None);
    box->setBackColour(row.back ? QColor(*row.back) : palette().color(QPalette::Button));
    box->setAutoSize(row.sizedToPicture);
    if (!row.picture.isEmpty()) {
        const QString file = artwork::picture(row.picture);
        box->setPicture(row.iconImage ? pictures::loadIconImage(file) : pictures::load(file));
    }
    box->setAccessibleNames(accessibleName, accessibleName);
    return box;
}

void DrillScreen::buildControls()
{
    const TopicDescription& t = m_topic;
    // Labels first, in this order: they lie beneath the buttons, the text box and the picture
    // boxes, and each above those built before it. The descriptions say what each is for.
    Label1 = buildLabel(QStringLiteral("Label1"), {}, t.label1,
                        QStringLiteral("Pierwsza liczba działania"));
    Label6 = buildLabel(QStringLiteral("Label6"), t.sign, t.label6,
                        tr("Znak działania %1").arg(spoken::operatorWord(t.operation)));
    Label2 = buildLabel(QStringLiteral("Label2"), {}, t.label2,
                        QStringLiteral("Druga liczba działania"));
    Label7 = buildLabel(QStringLiteral("Label7"), QStringLiteral("="), t.label7,
                        QStringLiteral("Znak równości"));
    Label3 = buildLabel(QStringLiteral("Label3"), {}, t.label3,
                        QStringLiteral("Ocena odpowiedzi, a na końcu gry ocena szkolna"));
    Label8 = buildLabel(QStringLiteral("Label8"), QStringLiteral("WYNIKI"), t.label8,
                        QStringLiteral("Nagłówek liczby odpowiedzi"));
    Label4 = buildLabel(QStringLiteral("Label4"), {}, t.label4,
                        QStringLiteral("Liczba dobrych odpowiedzi"));
    Label5 = buildLabel(QStringLiteral("Label5"), {}, t.label5,
                        QStringLiteral("Liczba złych odpowiedzi"));
    Label9 = buildLabel(QStringLiteral("Label9"), QStringLiteral("KONIEC"), t.label9,
                        tr("Koniec gry, kliknięcie zamyka program"));

    Text1 = makeTextBox(QStringLiteral("Text1"), t.text1.place, t.text1.font, t.text1.alignment,
                        kAnswerLength, *this, client());
    Text1->setAccessibleName(QStringLiteral("Wynik"));
    // The answer box describes the moment: how to get a problem, the open problem, the verdict
    // on the answer (see tell).
    Text1->setAccessibleDescription(spoken::howToAsk(true));

    Command1 = buildButton(QStringLiteral("Command1"), QStringLiteral("zadaj przykład"), t.command1,
                           QStringLiteral("Pokazuje nowe działanie"));
    Command2 = buildButton(QStringLiteral("Command2"), QStringLiteral("sprawdź"), t.command2,
                           QStringLiteral("Sprawdza wpisany wynik"));

    const SlotRow& s = t.picture2;
    for (int n = 0; n < kSlotCount; ++n) {
        auto* slot = new PictureBox(QStringLiteral("Picture2(%1)").arg(n), client());
        slot->setGeometry(
            design::TwipsRect{s.left + s.step * n, s.top, s.width, s.height}.toPixels());
        slot->setBackColour(QColor(s.back));
        // No description: the row is ten slots, and a reader would say it on every one.
        slot->setAccessibleNames(tr("Miejsce na nagrodę %1, puste").arg(n + 1),
                                 tr("Miejsce na nagrodę %1, %2").arg(n + 1).arg(t.rewardName));
        Picture2[std::size_t(n)] = slot;
    }

    Picture1 =
        buildPicture(QStringLiteral("Picture1"), t.picture1, tr("Nagroda, %1").arg(t.rewardName));
    Picture3 = buildPicture(QStringLiteral("Picture3"), t.picture3,
                            QStringLiteral("Puste miejsce na nagrodę"));
    if (t.picture4)
        Picture4 = buildPicture(QStringLiteral("Picture4"), *t.picture4,
                                tr("Obrazek, %1").arg(t.decorationName));
}

void DrillScreen::Form_Load()
{
    m_game.load(randomSource());
    Command2->setEnabled(false);
}

void DrillScreen::shutdown()
{
    Timer1->stop();
}

bool DrillScreen::DrawProblem()
{
    return m_game.ask(randomSource());
}

void DrillScreen::Command1_Click()
{
    // Only while waiting for a problem: the rules refuse any other ask.
    if (!DrawProblem())
        return;
    const QString problem = spoken::problem(m_topic.operation, state());
    // Where the focus is still to come into the box, the box is described first: a reader
    // presents it with its problem as it arrives.
    const bool inTheBox = focusWidget() == Text1;
    if (!inTheBox)
        Text1->setAccessibleDescription(problem);
    Label1->setText(numberText(state().x));
    Label2->setText(numberText(state().y));
    Label3->setText(QStringLiteral(" "));
    // Disabling the focused button first hands the focus on to the answer box.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    // Emptied by setting its text, which also empties its undo history; clear() keeps the
    // history, which grew by every key of every answer for as long as the screen was open.
    Text1->setText(QString());
    // Enter may have asked while another control had the focus; the answer box takes it
    // all the same, so the next keys are the answer.
    if (focusWidget() != Text1)
        Text1->setFocus(Qt::OtherFocusReason);
    // Where it had the focus all along, the new problem is said there, last.
    if (inTheBox)
        tell(problem);
}

void DrillScreen::Command2_Click()
{
    const CheckOutcome outcome = m_game.check(Text1->text());
    switch (outcome.verdict) {
    case CheckOutcome::Verdict::NoProblem:
        return;
    case CheckOutcome::Verdict::NotANumber:
        msgbox::MsgBox(feedback::kNotANumber, this);
        // Back to the answer box, from wherever the check came: the next keys are the answer,
        // and a reader presents the box with its problem.
        if (mayAct(Text1))
            Text1->setFocus(Qt::OtherFocusReason);
        return;
    case CheckOutcome::Verdict::Correct:
        Label3->setText(feedback::kPraise);
        if (outcome.filledSlot >= 0 && outcome.filledSlot < kSlotCount)
            Picture2[std::size_t(outcome.filledSlot)]->setPicture(Picture1->picture());
        Label4->setText(feedback::correctCount(state().i));
        if (outcome.finished) {
            // Said first, before hiding the answer box hands the focus on: a reader presents
            // events in order, and the child's next key stops it.
            m_end = spoken::gameEnd(state());
            tell(m_end);
            FinishGame(outcome.grade);
        }
        break;
    case CheckOutcome::Verdict::Wrong:
        Label3->setText(
            feedback::wrongLine(Label1->text(), m_topic.operatorText, Label2->text(), state().z));
        Label5->setText(feedback::wrongCount(state().k));
        break;
    }
    Command1->setEnabled(true);
    setDefaultButton(Command1);
    Command2->setEnabled(false);
    // Last, after any move of the focus, which a reader presents first.
    tell(spoken::outcome(state(), outcome,
                         QCoreApplication::translate("topics", m_topic.rewardWord)));
}

void DrillScreen::tell(const QString& line)
{
    if (line.isEmpty())
        return;
    descriptionevent::set(Text1, line);
    if (!descriptionevent::kSaidWhenFocused || !Text1->hasFocus())
        m_announcement.say(line);
}

void DrillScreen::FinishGame(const QString& grade)
{
    Timer1->start();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Label2, Label6, Label7, Text1, Command2, Command1})
        w->hide();
    Label3->setText(grade);
    m_endHolder = qobject_cast<PictureBox*>(focusWidget());
}

void DrillScreen::Timer1_Timer()
{
    // From the first blink on, where-am-I on the control that the end left the focus on says
    // the end again; not at once, for a reader presents that control right after the end and
    // would say the end twice. Quietly: the finale says nothing.
    if (m_endHolder) {
        m_endHolder->setQuietDescription(m_end);
        m_endHolder = nullptr;
    }
    Label9->setVisible(Label9->isHidden());
    // The slots blink by drawing blank, not by hiding, so that the focus stays where it is.
    for (int n = 0; n < kSlotCount; n += 2)
        Picture2[std::size_t(n)]->setBlank(!Picture2[std::size_t(n)]->isBlank());
}

void DrillScreen::ResetGame()
{
    m_game.reset();
    Timer1->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label6, Label7, Text1,
                                                      Command1, Command2})
        w->show();
    for (PictureBox* slot : Picture2)
        slot->setBlank(false);
    // The end goes from the controls that carried it for where-am-I.
    QList<PictureBox*> carriers(Picture2.begin(), Picture2.end());
    if (Picture4)
        carriers.append(Picture4);
    for (PictureBox* box : std::as_const(carriers)) {
        box->setQuietDescription({});
        if (!box->accessibleDescription().isEmpty())
            box->setAccessibleDescription({});
    }
    m_endHolder = nullptr;
    for (Label* label : {Label1, Label2, Label3, Label4, Label5})
        label->clear();
    Label9->hide();
    Text1->setText(QString());
    for (PictureBox* slot : Picture2)
        slot->setPicture(Picture3->picture());
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

void DrillScreen::Label9_Click()
{
    Screens::instance().endProgram();
}

void DrillScreen::powrot_Click()
{
    close();
}

void DrillScreen::nowa_Click()
{
    ResetGame();
    // Enter asks unless a problem was open: then the default stays with "sprawdź", disabled.
    tell(spoken::newGame(defaultButton() == Command1));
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
        phase() == DrillPhase::ProblemOpen && focusWidget() != Text1 && mayAct(Text1)) {
        // A stray Tab has taken the focus off the answer box; the digit is meant for it.
        Text1->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(event->type(), event->key(), event->modifiers(), typed,
                        event->isAutoRepeat(), event->count());
        QCoreApplication::sendEvent(Text1, &again);
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void DrillScreen::zak_Click()
{
    Screens::instance().endProgram();
}

void DrillScreen::inf_Click()
{
    emit aboutRequested();
}

void DrillScreen::pom_Click()
{
    emit helpRequested();
}
