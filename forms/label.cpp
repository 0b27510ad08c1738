// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/label.h"

#include <QMouseEvent>

Label::Label(const QString& name, const QString& caption, const design::TwipsRect& place,
             const Look& look, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    // Plain text, so a caption that looks like markup shows exactly as written.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setGeometry(place.toPixels());
    if (look.font)
        setFont(design::font(*look.font));
    // Texts start at the top edge and wrap within the width.
    setAlignment(look.alignment | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    // Without auto-fill the Window colour set below would not be painted; an invalid back colour
    // takes the palette's button face instead.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, look.back.isValid() ? look.back : p.color(QPalette::Button));
    if (look.text)
        p.setColor(QPalette::WindowText, QColor(*look.text));
    else
        p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    setPalette(p);
    if (look.frame) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; pressing any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label, after dragging off it, is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on every release, so a later release needs a fresh press.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
