// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/startscreen.h"

#include "assets/artwork.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

using design::bgr;
using design::TwipsRect;

namespace {

// The labels: the title, the prompt and a tile for each topic, which a click opens. Each row
// gives the control's name in the design, which tests and assistive tools find it by.
struct LabelRow
{
    const char* name;
    const char* caption;
    TwipsRect place;
    QRgb back;
    std::optional<QRgb> text;
    double points;
    std::optional<Operation> topic;  // a tile: the topic it opens, and a thin sunken frame
    const char* description;         // what a screen reader says the label is for
};

// The arrows beside the tiles; all show the one arrow picture.
struct ArrowRow
{
    const char* name;
    TwipsRect place;
    bool sizedToPicture;
    const char* accessibleName;  // the arrow shows no text
};

// The items of the menu "wybierz", one for each topic.
struct TopicItemRow
{
    const char* name;
    const char* caption;
    Operation topic;
};

// The six labels of the menu screen, all bold italic and centred, in the order that stacks them.
// clang-format off
const LabelRow kLabels[] = {
    {"Label3", QT_TRANSLATE_NOOP("StartScreen", "Rachuśki na liczbach naturalnych"), {1440, 0, 4575, 975}, bgr(0x00FFC0C0), {}, 17.25, {},
     QT_TRANSLATE_NOOP("StartScreen", "Tytuł programu")},
    {"Label4", QT_TRANSLATE_NOOP("StartScreen", "Wybierz temat"), {3360, 1200, 1215, 855}, bgr(0x00FFC0C0), bgr(0x00FFFFFF), 13.5, {},
     ""},
    {"Label1", QT_TRANSLATE_NOOP("StartScreen", "Tabliczka mnożenia"), {5520, 1320, 1695, 735}, bgr(0x008080FF), bgr(0x0000FFFF), 12, Operation::Multiplication,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć tabliczkę mnożenia")},
    {"Label2", QT_TRANSLATE_NOOP("StartScreen", "dodawanie (do 110)"), {5520, 2400, 1695, 735}, bgr(0x00FF0000), bgr(0x00FFFF00), 12, Operation::Addition,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć dodawanie")},
    {"Label5", QT_TRANSLATE_NOOP("StartScreen", "Odejmowanie (do100)"), {5520, 3480, 1695, 735}, bgr(0x00FFC0FF), bgr(0x00FF0000), 12, Operation::Subtraction,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć odejmowanie")},
    {"Label6", QT_TRANSLATE_NOOP("StartScreen", "Dzielenie (do 110)"), {5520, 4560, 1695, 735}, bgr(0x00FFFF00), {}, 12, Operation::Division,
     QT_TRANSLATE_NOOP("StartScreen", "Kliknij, aby ćwiczyć dzielenie")},
};

const ArrowRow kArrows[] = {
    {"Picture2", {4920, 1560, 210, 210}, true, QT_TRANSLATE_NOOP("StartScreen", "Strzałka do tematu tabliczka mnożenia")},
    {"Picture3", {4920, 2640, 210, 210}, true, QT_TRANSLATE_NOOP("StartScreen", "Strzałka do tematu dodawanie")},
    {"Picture4", {4920, 3720, 255, 255}, false, QT_TRANSLATE_NOOP("StartScreen", "Strzałka do tematu odejmowanie")},
    {"Picture5", {4920, 4800, 255, 255}, false, QT_TRANSLATE_NOOP("StartScreen", "Strzałka do tematu dzielenie")},
};

const TopicItemRow kTopicItems[] = {
    {"dod", QT_TRANSLATE_NOOP("StartScreen", "dodawanie"), Operation::Addition},
    {"odejm", QT_TRANSLATE_NOOP("StartScreen", "odejmowanie"), Operation::Subtraction},
    {"mnoz", QT_TRANSLATE_NOOP("StartScreen", "mnożenie"), Operation::Multiplication},
    {"dziel", QT_TRANSLATE_NOOP("StartScreen", "dzielenie"), Operation::Division},
};
// clang-format on

}  // namespace

StartScreen::StartScreen(std::function<void()> endProgram, PictureStore& pictures, QWidget* parent)
    : Form(kName, parent)
{
    setWindowIcon(QIcon(artwork::picture(u"rachuski.ico")));
    client()->setBackColour(QColor(artwork::kLavender));

    // Menu bar: no access keys, no shortcuts; "pomoc" is a command on the bar itself.
    QMenu* programMenu = addMenu(QStringLiteral("program"), QT_TR_NOOP("program"));
    addMenuItem(programMenu, QStringLiteral("info"), QT_TR_NOOP("informacje"),
                [this] { emit aboutRequested(); });
    addMenuItem(programMenu, QStringLiteral("zak"), QT_TR_NOOP("zakończ"), std::move(endProgram));
    QMenu* topicMenu = addMenu(QStringLiteral("wyb"), QT_TR_NOOP("wybierz"));
    for (const TopicItemRow& row : kTopicItems) {
        addMenuItem(topicMenu, QLatin1String(row.name), row.caption,
                    [this, topic = row.topic] { emit topicRequested(topic); });
    }
    addMenuItem(nullptr, QStringLiteral("pom"), QT_TR_NOOP("pomoc"),
                [this] { emit helpRequested(); });

    for (const LabelRow& row : kLabels) {
        Label::Look look;
        look.back = QColor(row.back);
        look.text = row.text;
        look.font = {row.points, true, true};
        look.alignment = Qt::AlignHCenter;
        look.frame = row.topic.has_value();
        auto* label = new Label(QLatin1String(row.name), QString(), row.place, look, client());
        m_labels.append({label, row.caption, row.description});
        if (row.topic) {
            connectEvent(label, &Label::clicked,
                         [this, topic = *row.topic] { emit topicRequested(topic); });
        }
    }

    // Picture boxes lie above every label; the arrows above the menu picture.
    auto* menuPicture = new PictureBox(QStringLiteral("Picture1"), client());
    menuPicture->setFrame(PictureBox::Frame::None);
    menuPicture->setGeometry(TwipsRect{240, 2400, 4800, 3000}.toPixels());
    menuPicture->setBackColour(QColor(bgr(0x00FFFFC0)));
    menuPicture->setAutoSize(true);
    menuPicture->setPicture(pictures.load(artwork::picture(u"menu.jpg")));

    m_menuPicture = menuPicture;

    QList<QWidget*> tabOrder{menuPicture};
    const Picture arrow = pictures.load(artwork::picture(u"arrow.gif"));
    for (const ArrowRow& row : kArrows) {
        auto* box = new PictureBox(QLatin1String(row.name), client());
        box->setFrame(PictureBox::Frame::None);
        box->setGeometry(row.place.toPixels());
        box->setBackColour(QColor(artwork::kLavender));
        box->setAutoSize(row.sizedToPicture);
        box->setPicture(arrow);
        m_arrows.append({box, row.accessibleName});
        tabOrder.append(box);
    }

    setTabOrderList(tabOrder);
    setBorder(Border::FixedSingle);
    setClientSize(7515, 5835);
    retranslate();
}

void StartScreen::retranslate()
{
    setWindowTitle(tr("rachuśki na liczbach naturalnych"));
    for (const auto& [label, caption, description] : std::as_const(m_labels)) {
        label->setText(tr(caption));
        label->setAccessibleDescription(*description ? tr(description) : QString());
    }
    for (const auto& [box, name] : std::as_const(m_arrows)) {
        const QString text = tr(name);
        box->setAccessibleNames(text, text);
    }
    // Short: a reader says it whenever the menu comes back, and the problem in its speech box
    // is no task for the child.
    const QString menuPictureName = tr("Wesoły klaun");
    m_menuPicture->setAccessibleNames(menuPictureName, menuPictureName);
    // A reader says a window's description as the window opens, and again whenever the child
    // comes back to it, so it is short. The tiles answer only the mouse, as designed; the
    // keyboard finds the topics in the menu "wybierz" (F10 opens the first menu, Right the
    // next, whose items Down names).
    setAccessibleDescription(tr("Tematy są pod F10 i strzałką w prawo."));
}
