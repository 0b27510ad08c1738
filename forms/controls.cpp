// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/controls.h"

QPushButton* makeButton(const QString& name, const QString& caption, const design::TwipsRect& place,
                        const std::optional<design::FontSpec>& font, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place.toPixels());
    if (font)
        button->setFont(design::font(*font));
    // Enter on a focused button is the window's business (Form), so that only the button
    // the window names is its default.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLineEdit* makeTextBox(const QString& name, const design::TwipsRect& place,
                       const design::FontSpec& font, Qt::Alignment alignment, int maxLength,
                       QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place.toPixels());
    box->setFont(design::font(font));
    box->setAlignment(alignment | Qt::AlignVCenter);
    // Typed or pasted, the box never holds more than this.
    box->setMaxLength(maxLength);
    box->setFrame(true);
    // No context menu: its actions (undo, select all) have no place in a child's drill.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}
