// SPDX-License-Identifier: GPL-3.0-or-later
// What makes the four drill screens differ, kept as data: one table per topic, written like
// the design tables (places in twips, colours as &H00BBGGRR&). Each kind of control has rows
// of its own, with only the columns that mean something for it.
#pragma once

#include "forms/design.h"
#include "forms/form.h"
#include "rules/drillstate.h"

#include <QList>
#include <QString>
#include <optional>

// The controls of a drill screen, by their names in the design.
enum class DrillControl {
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Label9,
    Text1,
    Command1,
    Command2,
    Picture1,
    Picture3,
    Picture4,
    Slots,  // Picture2(0) to Picture2(9), as one entry of a tab order
};

// The control's name in the design ("Label3", "Picture2" for the slots).
QString controlName(DrillControl control);

// An opaque label with its own back colour.
struct LabelRow
{
    DrillControl control;
    design::TwipsRect place;
    QRgb back;
    std::optional<QRgb> text;  // none: the system's button-text colour
    design::FontSpec font;
    Qt::Alignment alignment;
};

// "zadaj przykład" and "sprawdź", in the system's colours.
struct ButtonRow
{
    DrillControl control;
    design::TwipsRect place;
    design::FontSpec font;
};

// The answer box, in the system's colours.
struct TextBoxRow
{
    design::TwipsRect place;
    design::FontSpec font;
    Qt::Alignment alignment;
};

// The row of ten slots: slot n at (left + step * n, top), each with a sunken frame.
struct SlotRow
{
    int left;
    int step;
    int top;
    int width;
    int height;
    QRgb back;
};

// A picture box that is not one of the slots.
struct PictureRow
{
    DrillControl control;
    design::TwipsRect place;
    std::optional<QRgb> back;  // none: the system's button-face colour
    bool sizedToPicture;
    bool framed;
    QString picture;  // a file of the game's pictures; empty for none
    bool iconImage;   // drawn as a 32 x 32 icon image
};

struct TopicDescription
{
    QString name;  // the window's name, under which the program shows it
    Operation operation;
    QString caption;       // window caption
    QString sign;          // caption of Label6
    QString operatorText;  // sign in the "Źle bo" line, after one blank
    int timerPeriodMs;
    QString gameMenu;     // "Gra" or "gra"
    QString programMenu;  // "Program" or "program"
    int clientWidth;      // twips
    int clientHeight;
    Form::Border border;
    QString icon;               // a file of the game's pictures
    QString backgroundPicture = {};  // drawn beneath all controls; empty for none
    QList<LabelRow> labels;     // Label1 to Label9
    TextBoxRow answerBox;       // Text1
    QList<ButtonRow> buttons;   // Command1 and Command2
    SlotRow progressRow;
    QList<PictureRow> pictures;  // Picture1, Picture3 and, where present, Picture4
    QList<DrillControl> tabOrder;
    // What a screen reader says of the pictures.
    QString rewardName;      // the reward picture
    QString decorationName = {};  // Picture4; empty where the topic has none
};

const TopicDescription& topic(Operation operation);
const QList<Operation>& allOperations();
