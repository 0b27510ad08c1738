// SPDX-License-Identifier: GPL-3.0-or-later
// What makes the four drill screens differ, kept as data: one description per topic,
// written like the design tables (places in twips, colours as &H00BBGGRR&).
#pragma once

#include "forms/design.h"
#include "rules/drillstate.h"
#include "forms/form.h"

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

// One row of a screen's control table. Colours left empty keep the system's.
struct ControlRow
{
    DrillControl control;
    design::TwipsRect place;
    std::optional<QRgb> back;
    std::optional<QRgb> text;
    design::FontSpec font;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// The row of ten slots: slot n at (left + step * n, top).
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
    std::optional<QRgb> back;  // none: the system's back colour
    bool sizedToPicture = false;
    bool framed = true;
    QString picture;         // resource path; empty for none
    bool iconImage = false;  // drawn as a 32 x 32 icon image
};

struct TopicDescription
{
    QString name;  // also the window's object name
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
    QString icon;
    QString backgroundPicture;  // drawn beneath all controls; empty for none
    QList<ControlRow> controls;
    SlotRow progressRow;
    QList<PictureRow> pictures;  // Picture1, Picture3 and, where present, Picture4
    QList<DrillControl> tabOrder;
    // What a screen reader says of the sign and the pictures.
    QString signName;        // the operation sign read out: "plus", "razy"…
    QString rewardName;      // the reward picture
    QString decorationName;  // Picture4; empty where the topic has none
};

const TopicDescription& topic(Operation operation);
const QList<Operation>& allOperations();
