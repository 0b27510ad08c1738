// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons and the text box as the window designs place them.
#pragma once

#include "forms/design.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

// A push button; Enter (through its window) and Space trigger it while it has the focus.
// Without a font of its own it keeps the window's default font.
QPushButton* makeButton(const QString& name, const QString& caption, const design::TwipsRect& place,
                        const std::optional<design::FontSpec>& font, QWidget* parent);

// A single-line text box with the system's colours and a sunken frame.
QLineEdit* makeTextBox(const QString& name, const design::TwipsRect& place,
                       const design::FontSpec& font, Qt::Alignment alignment, int maxLength,
                       QWidget* parent);
