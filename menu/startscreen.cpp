// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/startscreen.h"

#include "assets/artwork.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "windows/screens.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>

using design::bgr;
using design::TwipsRect;

namespace {

struct TileRow
{
    Label* StartScreen::*member;
    const char* name;
    const char* caption;
    TwipsRect place;
    QRgb back;
    std::optional<QRgb> text;
    double points;
    bool frame;
    const char* description;  // what a screen reader says the label is for
};

struct ArrowRow
{
    PictureBox* StartScreen::*member;
    const char* name;
    TwipsRect place;
    bool sizedToPicture;
    const char* accessibleName;  // the arrow shows no text
};

using S = StartScreen;
// The six labels of the menu screen, all bold italic and centred.
// clang-format off
const TileRow kLabels[] = {
    {&S::Label3, "Label3", "Rachuśki na liczbach naturalnych", {1440, 0, 4575, 975}, bgr(0x00FFC0C0), {}, 17.25, false,
     QT_TRANSLATE_NOOP("StartScreen", "Tytuł programu")},
    {&S::Label4, "Label4", "Wybierz temat", {3360, 1200, 1215, 855}, bgr(0x00FFC0C0), bgr(0x00FFFFFF), 13.5, false,
     ""},
    {&S::Label1, "Label1", "Tabliczka mnożenia", {5520, 1320, 1695, 735}, bgr(0x008080FF), bgr(0x0000FFFF), 12, true,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć tabliczkę mnożenia")},
    {&S::Label2, "Label2", "dodawanie (do 110)", {5520, 2400, 1695, 735}, bgr(0x00FF0000), bgr(0x00FFFF00), 12, true,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć dodawanie")},
    {&S::Label5, "Label5", "Odejmowanie (do100)", {5520, 3480, 1695, 735}, bgr(0x00FFC0FF), bgr(0x00FF0000), 12, true,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć odejmowanie")},
    {&S::Label6, "Label6", "Dzielenie (do 110)", {5520, 4560, 1695, 735}, bgr(0x00FFFF00), {}, 12, true,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć dzielenie")},
};

// The arrows beside the tiles; all show the one arrow picture.
const ArrowRow kArrows[] = {
    {&S::Picture2, "Picture2", {4920, 1560, 210, 210}, true, "Strzałka do tematu tabliczka mnożenia"},
    {&S::Picture3, "Picture3", {4920, 2640, 210, 210}, true, "Strzałka do tematu dodawanie"},
    {&S::Picture4, "Picture4", {4920, 3720, 255, 255}, false, "Strzałka do tematu odejmowanie"},
    {&S::Picture5, "Picture5", {4920, 4800, 255, 255}, false, "Strzałka do tematu dzielenie"},
};
// clang-format on

}  // namespace

StartScreen::StartScreen(QWidget* parent) : Form(kName, parent)
{
    setWindowTitle(QStringLiteral("rachuśki na liczbach naturalnych"));
    setWindowIcon(QIcon(artwork::picture(u"rachuski.ico")));
    client()->setBackColour(QColor(artwork::kLavender));

    // Menu bar: no access keys, no shortcuts; "pomoc" is a command on the bar itself.
    program = addMenu(QStringLiteral("program"), QStringLiteral("program"));
    info = addMenuItem(program, QStringLiteral("info"), QStringLiteral("informacje"),
                       &StartScreen::info_Click);
    zak = addMenuItem(program, QStringLiteral("zak"), QStringLiteral("zakończ"),
                      &StartScreen::zak_Click);
    wyb = addMenu(QStringLiteral("wyb"), QStringLiteral("wybierz"));
    dod = addMenuItem(wyb, QStringLiteral("dod"), QStringLiteral("dodawanie"),
                      &StartScreen::dod_Click);
    odejm = addMenuItem(wyb, QStringLiteral("odejm"), QStringLiteral("odejmowanie"),
                        &StartScreen::odejm_Click);
    mnoz = addMenuItem(wyb, QStringLiteral("mnoz"), QStringLiteral("mnożenie"),
                       &StartScreen::mnoz_Click);
    dziel = addMenuItem(wyb, QStringLiteral("dziel"), QStringLiteral("dzielenie"),
                        &StartScreen::dziel_Click);
    pom = addMenuItem(nullptr, QStringLiteral("pom"), QStringLiteral("pomoc"),
                      &StartScreen::pom_Click);

    for (const TileRow& row : kLabels) {
        Label::Look look;
        look.back = QColor(row.back);
        look.text = row.text;
        look.font = {row.points, true, true};
        look.alignment = Qt::AlignHCenter;
        look.frame = row.frame;
        auto* label = new Label(QLatin1String(row.name), QString::fromUtf8(row.caption), row.place,
                                look, client());
        label->setAccessibleDescription(tr(row.description));
        this->*row.member = label;
    }
    connectEvent(Label1, &Label::clicked, &StartScreen::Label1_Click);
    connectEvent(Label2, &Label::clicked, &StartScreen::Label2_Click);
    connectEvent(Label5, &Label::clicked, &StartScreen::Label5_Click);
    connectEvent(Label6, &Label::clicked, &StartScreen::Label6_Click);

    // Picture boxes lie above every label; the arrows above the menu picture.
    Picture1 = new PictureBox(QStringLiteral("Picture1"), client());
    Picture1->setFrame(PictureBox::Frame::None);
    Picture1->setGeometry(TwipsRect{240, 2400, 4800, 3000}.toPixels());
    Picture1->setBackColour(QColor(bgr(0x00FFFFC0)));
    Picture1->setAutoSize(true);
    Picture1->setPicture(pictures::load(artwork::picture(u"menu.jpg")));

    // Short: a reader says it whenever the menu comes back, and the problem in its speech box
    // is no task for the child.
    const QString menuPicture = tr("Wesoły klaun");
    Picture1->setAccessibleNames(menuPicture, menuPicture);

    const QImage arrow = pictures::load(artwork::picture(u"arrow.gif"));
    for (const ArrowRow& row : kArrows) {
        auto* box = new PictureBox(QLatin1String(row.name), client());
        box->setFrame(PictureBox::Frame::None);
        box->setGeometry(row.place.toPixels());
        box->setBackColour(QColor(artwork::kLavender));
        box->setAutoSize(row.sizedToPicture);
        box->setPicture(arrow);
        const QString name = QString::fromUtf8(row.accessibleName);
        box->setAccessibleNames(name, name);
        this->*row.member = box;
    }

    // A reader says a window's description as the window opens, and again whenever the child
    // comes back to it, so it is short. The tiles answer only the mouse, as designed; the
    // keyboard finds the topics in the menu "wybierz" (F10 opens the first menu, Right the
    // next, whose items Down names).
    setAccessibleDescription(tr("Tematy są pod F10 i strzałką w prawo."));

    setTabOrderList({Picture1, Picture2, Picture3, Picture4, Picture5});
    setBorder(Border::FixedSingle);
    setClientSize(7515, 5835);
}

void StartScreen::Label1_Click()
{
    emit topicRequested(Operation::Multiplication);
}

void StartScreen::Label2_Click()
{
    emit topicRequested(Operation::Addition);
}

void StartScreen::Label5_Click()
{
    emit topicRequested(Operation::Subtraction);
}

void StartScreen::Label6_Click()
{
    emit topicRequested(Operation::Division);
}

void StartScreen::dod_Click()
{
    emit topicRequested(Operation::Addition);
}

void StartScreen::odejm_Click()
{
    emit topicRequested(Operation::Subtraction);
}

void StartScreen::mnoz_Click()
{
    emit topicRequested(Operation::Multiplication);
}

void StartScreen::dziel_Click()
{
    emit topicRequested(Operation::Division);
}

void StartScreen::info_Click()
{
    emit aboutRequested();
}

void StartScreen::pom_Click()
{
    emit helpRequested();
}

void StartScreen::zak_Click()
{
    Screens::instance().endProgram();
}
