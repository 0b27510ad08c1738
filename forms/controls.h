// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons and the text box as the window designs place them.
#pragma once

#include "forms/design.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

// The first `limit` characters of `text`, counted as a reader counts them (a character outside
// the basic plane is one, though it takes two UTF-16 units); halves of characters that lost
// their other half are left out.
QString wholeCharacters(const QString& text, int limit);

// A push button; Enter (through its window) and Space trigger it while it has the focus.
// Without a font of its own it keeps the window's default font.
QPushButton* makeButton(const QString& name, const QString& caption, const design::TwipsRect& place,
                        const std::optional<design::FontSpec>& font, QWidget* parent);

// A single-line text box with the system's colours and a sunken frame. It holds whole
// characters only, never more than `characters` of them, and it keeps its text while its
// window's mayAct refuses it -- hidden, disabled or behind a message box -- whether keys, a
// paste or assistive technology set it.
QLineEdit* makeTextBox(const QString& name, const design::TwipsRect& place,
                       const design::FontSpec& font, Qt::Alignment alignment, int characters,
                       QWidget* parent);
// How many characters a box of makeTextBox takes.
int characterLimit(const QLineEdit* box);
