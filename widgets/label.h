// SPDX-License-Identifier: GPL-3.0-or-later
// QLabel has no click, and its word wrap also breaks after "/" and "-", not at blanks only.
// An opaque, clickable label as the window designs use them.
#pragma once

#include "widgets/design.h"

#include <QLabel>
#include <QStringList>
#include <optional>

class QFontMetricsF;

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

    // The text broken into lines of at most `width` pixels, only at blanks: the blanks at a
    // break go, all others stay; a word wider than a line stands alone on its own line.
    static QStringList wrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);
    // The lines the label draws at its present size and font.
    QStringList shownLines() const;
    // Where it draws them: inside the frame and the indent.
    QRect textArea() const;

signals:
    // A press and release of the left button on the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
