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
    AnswerBox,
    AskButton,
    CheckButton,
    ProgressRow,  // the ten slots, in order
    Decoration,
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
    // Texts are source texts, translated where they are shown: the caption, the reward's and
    // the decoration's names in the context "topics", the menus in the drill screen's.
    const char* caption;   // window caption
    QString signText;      // the operation sign as its label shows it
    QString operatorText;  // sign in the "Źle bo" line, after one blank
    int blinkPeriodMs;     // the finale's blinking
    const char* gameMenu;     // "Gra" or "gra"
    const char* programMenu;  // "Program" or "program"
    int clientWidth;       // twips
    int clientHeight;
    Form::Border border;
    QString icon;                    // a file of the game's pictures
    QString backgroundPicture = {};  // drawn beneath all controls; empty for none
    // The labels in the order they are built, which is their stacking: each lies above those
    // before it, and all lie beneath the other controls.
    LabelRow firstNumber;
    LabelRow sign;
    LabelRow secondNumber;
    LabelRow equals;          // "="
    LabelRow verdict;         // praise or the correct equation, and at the end the grade
    LabelRow resultsHeading;  // "WYNIKI"
    LabelRow correctCount;
    LabelRow wrongCount;
    LabelRow endSign;         // "KONIEC", blinking in the finale
    TextBoxRow answerBox;
    ButtonRow askButton;      // "zadaj przykład"
    ButtonRow checkButton;    // "sprawdź"
    SlotRow progressRow;      // the ten slots the rewards fill
    PictureRow reward;        // the reward picture, hidden, copied into a slot
    PictureRow emptyPicture;  // hidden, copied into every slot by a new game
    // Where the topic has one.
    std::optional<PictureRow> decoration = {};
    QList<TabStop> tabOrder;
    // What a screen reader says of the pictures.
    const char* rewardName;  // the reward picture
    // Its short name as a sentence begins it ("Serce").
    const char* rewardWord;
    const char* decorationName = nullptr;  // the decoration; none where the topic has none
};

const TopicDescription& topic(Operation operation);
const QList<Operation>& allOperations();
