// SPDX-License-Identifier: GPL-3.0-or-later
// Qt places nothing in twips, QLineEdit's maxLength counts UTF-16 units, and a tabbed-into one goes unsaid.
// Push buttons and the text box as the window designs place them.
#pragma once

#include "widgets/design.h"

class ActionGate;

#include <QLineEdit>
#include <QPushButton>
#include <optional>

// How many characters a reader sees in `text`: grapheme clusters, so that a letter with its
// accents, a flag or a family of emoji counts as one.
int visibleCharacters(const QString& text);

// A push button; Enter (through its window) and Space trigger it while it has the focus.
// Without a font of its own it keeps the window's default font.
QPushButton* makeButton(const QString& name, const QString& caption, const design::TwipsRect& place,
                        const std::optional<design::FontSpec>& font, QWidget* parent);

// A single-line text box with the system's colours and a sunken frame. Like a box with a
// maximum length, it holds no more than `characters` characters as a reader counts them
// (visibleCharacters): a full box refuses more wherever the cursor stands, and of a paste it
// takes what fits, never part of a character. It keeps its text while `gate` refuses it --
// hidden, disabled or behind a message box -- whether keys, a paste or assistive technology
// set it. It selects its text when Tab brings the focus, as QLineEdit does,
// but only after a screen reader has been told of the focus.
QLineEdit* makeTextBox(const QString& name, const design::TwipsRect& place,
                       const design::FontSpec& font, Qt::Alignment alignment, int characters,
                       const ActionGate& gate, QWidget* parent);
// How many characters a box of makeTextBox takes.
int characterLimit(const QLineEdit* box);
