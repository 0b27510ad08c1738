// SPDX-License-Identifier: GPL-3.0-or-later
// An opaque, clickable label as the window designs use them.
#pragma once

#include "forms/design.h"

#include <QLabel>
#include <optional>

class Label : public QLabel
{
    Q_OBJECT
public:
    struct Look
    {
        QColor back;  // invalid: the system's button-face colour
        std::optional<QRgb> text;              // none: the system's button-text colour
        std::optional<design::FontSpec> font;  // none: the window's default font
        Qt::Alignment alignment = Qt::AlignHCenter;
        bool frame = false;  // "fixed single": a thin sunken frame
    };

    Label(const QString& name, const QString& caption, const design::TwipsRect& place,
          const Look& look, QWidget* parent);

signals:
    // A press and release of the left button on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
