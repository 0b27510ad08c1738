// SPDX-License-Identifier: GPL-3.0-or-later
// What makes the four drill screens differ, kept as data: one table per topic, written like
// the design tables (places in twips, colours as &H00BBGGRR&). Each kind of control has rows
// of its own, with only the columns that mean something for it.
#pragma once

#include "widgets/design.h"
#include "windows/form.h"
#include "rules/drillstate.h"

#include <QList>
#include <QString>

#include <optional>

// Where the tab key goes on a drill screen, in the order a topic gives.
enum class TabStop {
    Text1,
    Command1,
    Command2,
    Slots,  // Picture2(0) to Picture2(9)
    Picture4,
};

// An opaque label with its own back colour.
struct LabelRow
{
    design::TwipsRect place;
    QRgb back;
    std::optional<QRgb> text;  // none: the system's button-text colour
    design::FontSpec font;
    Qt::Alignment alignment;
};

// "zadaj przykład" and "sprawdź", in the system's colours.
struct ButtonRow
{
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
    // The labels in the order they are built, which is their stacking: each lies above those
    // before it, and all lie beneath the other controls.
    LabelRow label1;  // first operand
    LabelRow label6;  // operation sign
    LabelRow label2;  // second operand
    LabelRow label7;  // "="
    LabelRow label3;  // feedback and grade
    LabelRow label8;  // "WYNIKI"
    LabelRow label4;  // count of correct answers
    LabelRow label5;  // count of wrong answers
    LabelRow label9;  // "KONIEC"
    TextBoxRow text1;
    ButtonRow command1;  // "zadaj przykład"
    ButtonRow command2;  // "sprawdź"
    SlotRow picture2;    // the progress row
    PictureRow picture1;  // the reward picture, hidden
    PictureRow picture3;  // the empty picture, hidden
    std::optional<PictureRow> picture4 = {};  // the decoration, where the topic has one
    QList<TabStop> tabOrder;
    // What a screen reader says of the pictures.
    QString rewardName;      // the reward picture
    // Its short name as a sentence begins it ("Serce"), to translate in the context "topics".
    const char* rewardWord;
    QString decorationName = {};  // Picture4; empty where the topic has none
};

const TopicDescription& topic(Operation operation);
const QList<Operation>& allOperations();
