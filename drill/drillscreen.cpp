// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drillscreen.h"

#include "assets/artwork.h"
#include "forms/announcement.h"
#include "forms/controls.h"
#include "forms/label.h"
#include "forms/messagebox.h"
#include "forms/picturebox.h"
#include "forms/screens.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/randomsource.h"
#include "rules/spoken.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QTimer>

namespace {

// Where the screen keeps each control, in the order of DrillControl: the one place a row of
// a topic table meets the screen's member of that name, and whose kind the member's type
// says. Fixed captions come with it; Label6 shows the topic's sign instead.
using Member = std::variant<Label * DrillScreen::*, QLineEdit * DrillScreen::*,
                            QPushButton * DrillScreen::*, PictureBox * DrillScreen::*>;
struct Binding
{
    DrillControl control;
    Member member;
    const char* caption = "";
};
using C = DrillControl;
// clang-format off
constexpr Binding kBindings[] = {
    {C::Label1, &DrillScreen::Label1},
    {C::Label2, &DrillScreen::Label2},
    {C::Label3, &DrillScreen::Label3},
    {C::Label4, &DrillScreen::Label4},
    {C::Label5, &DrillScreen::Label5},
    {C::Label6, &DrillScreen::Label6},
    {C::Label7, &DrillScreen::Label7, "="},
    {C::Label8, &DrillScreen::Label8, "WYNIKI"},
    {C::Label9, &DrillScreen::Label9, "KONIEC"},
    {C::Text1, &DrillScreen::Text1},
    {C::Command1, &DrillScreen::Command1, "zadaj przykład"},
    {C::Command2, &DrillScreen::Command2, "sprawdź"},
    {C::Picture1, &DrillScreen::Picture1},
    {C::Picture3, &DrillScreen::Picture3},
    {C::Picture4, &DrillScreen::Picture4},
};
// clang-format on
constexpr bool inEnumOrder()
{
    for (std::size_t n = 0; n < std::size(kBindings); ++n) {
        if (kBindings[n].control != DrillControl(n))
            return false;
    }
    return std::size(kBindings) == std::size_t(DrillControl::Slots);
}
static_assert(inEnumOrder(), "one binding per control, in the order of DrillControl");

const Binding& binding(DrillControl control)
{
    return kBindings[std::size_t(control)];
}

// What a screen reader says a control of a drill screen is for; the topic names its sign and
// pictures. Controls that show no text are also named here.
QString descriptionOf(DrillControl control, const TopicDescription& topic)
{
    switch (control) {
    case C::Label1:
        return QStringLiteral("Pierwsza liczba działania");
    case C::Label2:
        return QStringLiteral("Druga liczba działania");
    case C::Label3:
        return QStringLiteral("Ocena odpowiedzi, a na końcu gry ocena szkolna");
    case C::Label4:
        return QStringLiteral("Liczba dobrych odpowiedzi");
    case C::Label5:
        return QStringLiteral("Liczba złych odpowiedzi");
    case C::Label6:
        return QStringLiteral("Znak działania: ") + spoken::operatorWord(topic.operation);
    case C::Label7:
        return QStringLiteral("Znak równości");
    case C::Label8:
        return QStringLiteral("Nagłówek liczby odpowiedzi");
    case C::Label9:
        return QStringLiteral("Koniec gry: kliknięcie zamyka program");
    case C::Text1:
        return QStringLiteral("Wpisz wynik działania i naciśnij Enter");
    case C::Command1:
        return QStringLiteral("Pokazuje nowe działanie");
    case C::Command2:
        return QStringLiteral("Sprawdza wpisany wynik");
    case C::Slots:
        return QStringLiteral("Za każdą dobrą odpowiedź kolejne miejsce dostaje nagrodę");
    case C::Picture1:
    case C::Picture3:
    case C::Picture4:
        break;
    }
    return {};
}

QString pictureName(DrillControl control, const TopicDescription& topic)
{
    switch (control) {
    case C::Picture1:
        return QStringLiteral("Nagroda: ") + topic.rewardName;
    case C::Picture3:
        return QStringLiteral("Puste miejsce na nagrodę");
    case C::Picture4:
        return QStringLiteral("Obrazek: ") + topic.decorationName;
    default:
        return {};
    }
}

}  // namespace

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
    for (DrillControl control : std::as_const(m_topic.tabOrder)) {
        if (control == DrillControl::Slots) {
            for (PictureBox* slot : Picture2)
                order.append(slot);
        } else {
            order.append(widget(control));
        }
    }
    setTabOrderList(order);
    setDefaultButton(Command1);
    setAccessibleDescription(QStringLiteral("Ćwiczenie programu rachuśki"));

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

template <typename W> W*& DrillScreen::member(DrillControl control)
{
    auto* member = std::get_if<W * DrillScreen::*>(&binding(control).member);
    // A table row of the wrong kind for its control: every topic is built in the tests.
    if (!member)
        qFatal("DrillScreen: %s is not that kind of control", qPrintable(controlName(control)));
    return this->*(*member);
}

QWidget* DrillScreen::widget(DrillControl control) const
{
    return std::visit([this](auto member) -> QWidget* { return this->*member; },
                      binding(control).member);
}

QString DrillScreen::caption(DrillControl control) const
{
    return control == DrillControl::Label6 ? m_topic.sign
                                           : QString::fromUtf8(binding(control).caption);
}

void DrillScreen::buildControls()
{
    // Labels first: they lie beneath the buttons, the text box and the picture boxes.
    for (const LabelRow& row : std::as_const(m_topic.labels)) {
        Label::Look look;
        look.back = QColor(row.back);
        look.text = row.text;
        look.font = row.font;
        look.alignment = row.alignment;
        Label* label =
            new Label(controlName(row.control), caption(row.control), row.place, look, client());
        label->setAccessibleDescription(descriptionOf(row.control, m_topic));
        member<Label>(row.control) = label;
    }
    const TextBoxRow& box = m_topic.answerBox;
    QLineEdit* text = makeTextBox(controlName(DrillControl::Text1), box.place, box.font,
                                  box.alignment, kAnswerLength, client());
    text->setAccessibleName(QStringLiteral("Wynik"));
    text->setAccessibleDescription(descriptionOf(DrillControl::Text1, m_topic));
    member<QLineEdit>(DrillControl::Text1) = text;
    for (const ButtonRow& row : std::as_const(m_topic.buttons)) {
        QPushButton* button = makeButton(controlName(row.control), caption(row.control), row.place,
                                         row.font, client());
        button->setAccessibleDescription(descriptionOf(row.control, m_topic));
        member<QPushButton>(row.control) = button;
    }

    const SlotRow& s = m_topic.progressRow;
    for (int n = 0; n < kSlotCount; ++n) {
        auto* slot = new PictureBox(QStringLiteral("Picture2(%1)").arg(n), client());
        slot->setGeometry(
            design::TwipsRect{s.left + s.step * n, s.top, s.width, s.height}.toPixels());
        slot->setBackColour(QColor(s.back));
        slot->setAccessibleNames(
            QStringLiteral("Miejsce na nagrodę %1: puste").arg(n + 1),
            QStringLiteral("Miejsce na nagrodę %1: %2").arg(n + 1).arg(m_topic.rewardName));
        slot->setAccessibleDescription(descriptionOf(DrillControl::Slots, m_topic));
        Picture2[std::size_t(n)] = slot;
    }
    for (const PictureRow& row : std::as_const(m_topic.pictures)) {
        auto* box = new PictureBox(controlName(row.control), client());
        box->setGeometry(row.place.toPixels());
        box->setFrame(row.framed ? PictureBox::Frame::Sunken : PictureBox::Frame::None);
        box->setBackColour(row.back ? QColor(*row.back) : palette().color(QPalette::Button));
        box->setAutoSize(row.sizedToPicture);
        if (!row.picture.isEmpty()) {
            const QString file = artwork::picture(row.picture);
            box->setPicture(row.iconImage ? pictures::loadIconImage(file) : pictures::load(file));
        }
        const QString name = pictureName(row.control, m_topic);
        box->setAccessibleNames(name, name);
        member<PictureBox>(row.control) = box;
    }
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
    Label1->setText(numberText(state().x));
    Label2->setText(numberText(state().y));
    Label3->setText(QStringLiteral(" "));
    // Disabling the focused button first hands the focus on to the answer box.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    Text1->clear();
    // Enter may have asked while another control had the focus; the answer box takes it
    // all the same, so the next keys are the answer.
    if (focusWidget() != Text1)
        Text1->setFocus(Qt::OtherFocusReason);
    // Last, after any move of the focus, which a reader presents first.
    m_announcement.say(spoken::problem(m_topic.operation, state()));
}

void DrillScreen::Command2_Click()
{
    const CheckOutcome outcome = m_game.check(Text1->text());
    switch (outcome.verdict) {
    case CheckOutcome::Verdict::NoProblem:
        return;
    case CheckOutcome::Verdict::NotANumber:
        msgbox::MsgBox(feedback::kNotANumber, this);
        return;
    case CheckOutcome::Verdict::Correct:
        Label3->setText(feedback::kPraise);
        if (outcome.filledSlot >= 0 && outcome.filledSlot < kSlotCount)
            Picture2[std::size_t(outcome.filledSlot)]->setPicture(Picture1->picture());
        Label4->setText(feedback::correctCount(state().i));
        if (outcome.finished)
            FinishGame(outcome.grade);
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
    m_announcement.say(spoken::outcome(m_topic.operation, state(), outcome));
}

void DrillScreen::FinishGame(const QString& grade)
{
    Timer1->start();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Label2, Label6, Label7, Text1, Command2, Command1})
        w->hide();
    Label3->setText(grade);
}

void DrillScreen::Timer1_Timer()
{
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
    for (Label* label : {Label1, Label2, Label3, Label4, Label5})
        label->clear();
    Label9->hide();
    Text1->clear();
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
