// SPDX-License-Identifier: GPL-3.0-or-later
#include "drillscreen.h"

#include "accessibletexts.h"
#include "controls.h"
#include "grading.h"
#include "label.h"
#include "messagebox.h"
#include "numbertext.h"
#include "picturebox.h"
#include "randomsource.h"
#include "screenames.h"
#include "screens.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QTimer>

namespace {

// Captions the controls are created with; the others start empty.
QString initialCaption(DrillControl control, const TopicDescription& topic)
{
    switch (control) {
    case DrillControl::Label6:
        return topic.sign;
    case DrillControl::Label7:
        return QStringLiteral("=");
    case DrillControl::Label8:
        return QStringLiteral("WYNIKI");
    case DrillControl::Label9:
        return QStringLiteral("KONIEC");
    case DrillControl::Command1:
        return QStringLiteral("zadaj przykład");
    case DrillControl::Command2:
        return QStringLiteral("sprawdź");
    default:
        return {};
    }
}

QString controlName(DrillControl control)
{
    static const char* const names[] = {
        "Label1", "Label2", "Label3",   "Label4",   "Label5",   "Label6",   "Label7",   "Label8",
        "Label9", "Text1",  "Command1", "Command2", "Picture1", "Picture3", "Picture4", "Picture2"};
    // One name for every control of the enumeration, so that no index can miss the table.
    static_assert(std::size(names) == std::size_t(DrillControl::Slots) + 1);
    return QLatin1String(names[int(control)]);
}

// What a screen reader says of a drill screen; the topic names its sign and pictures.
// clang-format off
QList<accessibletexts::Row> accessibleRows(const TopicDescription& topic)
{
    const QString picture = QStringLiteral("Obrazek: ");
    QList<accessibletexts::Row> rows = {
        {{}, QStringLiteral("rachuśki: ") + topic.caption},
        {QStringLiteral("Label1"), {}, QStringLiteral("Pierwsza liczba działania")},
        {QStringLiteral("Label6"), {}, QStringLiteral("Znak działania: ") + topic.signName},
        {QStringLiteral("Label2"), {}, QStringLiteral("Druga liczba działania")},
        {QStringLiteral("Label7"), {}, QStringLiteral("Znak równości")},
        {QStringLiteral("Label3"), {},
         QStringLiteral("Ocena odpowiedzi, a na końcu gry ocena szkolna")},
        {QStringLiteral("Label8"), {}, QStringLiteral("Nagłówek liczby odpowiedzi")},
        {QStringLiteral("Label4"), {}, QStringLiteral("Liczba dobrych odpowiedzi")},
        {QStringLiteral("Label5"), {}, QStringLiteral("Liczba złych odpowiedzi")},
        {QStringLiteral("Label9"), {},
         QStringLiteral("Koniec gry: kliknięcie zamyka program")},
        {QStringLiteral("Text1"), QStringLiteral("Wynik"),
         QStringLiteral("Wpisz wynik działania i naciśnij Enter")},
        {QStringLiteral("Command1"), {}, QStringLiteral("Pokazuje nowe działanie")},
        {QStringLiteral("Command2"), {}, QStringLiteral("Sprawdza wpisany wynik")},
        {QStringLiteral("Picture2"), QStringLiteral("Miejsce na nagrodę %1: puste"),
         QStringLiteral("Za każdą dobrą odpowiedź kolejne miejsce dostaje nagrodę"),
         QStringLiteral("Miejsce na nagrodę %1: ") + topic.rewardName},
        {QStringLiteral("Picture1"), QStringLiteral("Nagroda: ") + topic.rewardName},
        {QStringLiteral("Picture3"), QStringLiteral("Puste miejsce na nagrodę")},
    };
    if (!topic.decorationName.isEmpty())
        rows.append({QStringLiteral("Picture4"), picture + topic.decorationName});
    return rows;
}
// clang-format on

}  // namespace

DrillScreen::DrillScreen(const TopicDescription& topic, QWidget* parent)
    : Form(topic.name, parent), m_topic(topic), m_game(topic.operation)
{
    setWindowTitle(m_topic.caption);
    setWindowIcon(QIcon(m_topic.icon));
    client()->setBackColour(QColor(design::kLavender));
    if (!m_topic.backgroundPicture.isEmpty())
        client()->setBackgroundPicture(pictures::load(m_topic.backgroundPicture));

    buildMenu();
    buildControls();
    buildPictures();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(m_topic.timerPeriodMs);
    connect(Timer1, &QTimer::timeout, this, &DrillScreen::Timer1_Timer);

    QList<QWidget*> order;
    for (DrillControl control : std::as_const(m_topic.tabOrder)) {
        if (control == DrillControl::Slots) {
            for (PictureBox* slot : Picture2)
                order.append(slot);
        } else if (QWidget* w = widgetFor(control)) {
            order.append(w);
        }
    }
    setTabOrderList(order);
    setDefaultButton(Command1);
    accessibletexts::apply(this, accessibleRows(m_topic));

    setBorder(m_topic.border);
    setClientSize(m_topic.clientWidth, m_topic.clientHeight);
}

void DrillScreen::buildMenu()
{
    gra = menuBar()->addMenu(m_topic.gameMenu);
    gra->setObjectName(QStringLiteral("gra"));
    powrot = gra->addAction(QStringLiteral("powrót do menu"));
    connectEvent(powrot, &QAction::triggered, &DrillScreen::powrot_Click);
    powrot->setObjectName(QStringLiteral("powrot"));
    nowa = gra->addAction(QStringLiteral("nowa"));
    connectEvent(nowa, &QAction::triggered, &DrillScreen::nowa_Click);
    nowa->setObjectName(QStringLiteral("nowa"));
    zak = gra->addAction(QStringLiteral("zakończ"));
    connectEvent(zak, &QAction::triggered, &DrillScreen::zak_Click);
    zak->setObjectName(QStringLiteral("zak"));
    program = menuBar()->addMenu(m_topic.programMenu);
    program->setObjectName(QStringLiteral("program"));
    inf = program->addAction(QStringLiteral("informacje"));
    connectEvent(inf, &QAction::triggered, &DrillScreen::inf_Click);
    inf->setObjectName(QStringLiteral("inf"));
    pom = program->addAction(QStringLiteral("pomoc"));
    connectEvent(pom, &QAction::triggered, &DrillScreen::pom_Click);
    pom->setObjectName(QStringLiteral("pom"));
}

void DrillScreen::buildControls()
{
    // Labels first: they lie beneath the buttons, the text box and the picture boxes.
    QHash<DrillControl, Label*> labels;
    for (const ControlRow& row : std::as_const(m_topic.controls)) {
        const QString name = controlName(row.control);
        if (!name.startsWith(QLatin1String("Label")))
            continue;
        Label::Look look;
        look.back = QColor(row.back.value_or(design::kLavender));
        look.text = row.text;
        look.font = row.font;
        look.alignment = row.alignment;
        labels.insert(row.control, new Label(name, initialCaption(row.control, m_topic), row.place,
                                             look, client()));
    }
    Label1 = labels.value(DrillControl::Label1);
    Label2 = labels.value(DrillControl::Label2);
    Label3 = labels.value(DrillControl::Label3);
    Label4 = labels.value(DrillControl::Label4);
    Label5 = labels.value(DrillControl::Label5);
    Label6 = labels.value(DrillControl::Label6);
    Label7 = labels.value(DrillControl::Label7);
    Label8 = labels.value(DrillControl::Label8);
    Label9 = labels.value(DrillControl::Label9);
    Label9->hide();
    connectEvent(Label9, &Label::clicked, &DrillScreen::Label9_Click);

    for (const ControlRow& row : std::as_const(m_topic.controls)) {
        switch (row.control) {
        case DrillControl::Text1:
            Text1 = makeTextBox(QStringLiteral("Text1"), row.place, row.font, row.alignment, 3,
                                client());
            break;
        case DrillControl::Command1:
            Command1 = makeButton(QStringLiteral("Command1"), initialCaption(row.control, m_topic),
                                  row.place, row.font, client());
            connectEvent(Command1, &QPushButton::clicked, &DrillScreen::Command1_Click);
            break;
        case DrillControl::Command2:
            Command2 = makeButton(QStringLiteral("Command2"), initialCaption(row.control, m_topic),
                                  row.place, row.font, client());
            connectEvent(Command2, &QPushButton::clicked, &DrillScreen::Command2_Click);
            break;
        default:
            break;
        }
    }
}

void DrillScreen::buildPictures()
{
    const SlotRow& s = m_topic.progressRow;
    for (int n = 0; n < kSlotCount; ++n) {
        auto* slot = new PictureBox(QStringLiteral("Picture2(%1)").arg(n), client());
        slot->setGeometry(
            design::TwipsRect{s.left + s.step * n, s.top, s.width, s.height}.toPixels());
        slot->setBackColour(QColor(s.back));
        Picture2[std::size_t(n)] = slot;
    }

    Picture1 = Picture3 = Picture4 = nullptr;
    for (const PictureRow& row : std::as_const(m_topic.pictures)) {
        auto* box = new PictureBox(controlName(row.control), client());
        box->setGeometry(row.place.toPixels());
        box->setFrame(row.framed ? PictureBox::Frame::Sunken : PictureBox::Frame::None);
        box->setBackColour(row.back ? QColor(*row.back) : palette().color(QPalette::Button));
        box->setAutoSize(row.sizedToPicture);
        if (!row.picture.isEmpty())
            box->setPicture(row.iconImage ? pictures::loadIconImage(row.picture)
                                          : pictures::load(row.picture));
        switch (row.control) {
        case DrillControl::Picture1:
            Picture1 = box;
            box->hide();
            break;
        case DrillControl::Picture3:
            Picture3 = box;
            box->hide();
            break;
        default:
            Picture4 = box;
            break;
        }
    }
}

QWidget* DrillScreen::widgetFor(DrillControl control) const
{
    switch (control) {
    case DrillControl::Text1:
        return Text1;
    case DrillControl::Command1:
        return Command1;
    case DrillControl::Command2:
        return Command2;
    case DrillControl::Picture4:
        return Picture4;
    default:
        return nullptr;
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
            FinishGame();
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
}

void DrillScreen::FinishGame()
{
    Timer1->start();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Label2, Label6, Label7, Text1, Command2, Command1})
        w->hide();
    Label3->setText(m_game.finish());
}

void DrillScreen::Timer1_Timer()
{
    Label9->setVisible(Label9->isHidden());
    for (int n = 0; n < kSlotCount; n += 2)
        Picture2[std::size_t(n)]->setVisible(Picture2[std::size_t(n)]->isHidden());
}

void DrillScreen::ResetGame()
{
    m_game.reset();
    Timer1->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label6, Label7, Text1,
                                                      Command1, Command2})
        w->show();
    for (PictureBox* slot : Picture2)
        slot->show();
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
    Screens::instance().show(screenames::kAbout);
}

void DrillScreen::pom_Click()
{
    Screens::instance().show(screenames::kHelp);
}
