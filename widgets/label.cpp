// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/label.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

Label::Label(const QString& name, const QString& caption, const design::TwipsRect& place,
             const Look& look, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(caption);
    setGeometry(place.toPixels());
    if (look.font)
        setFont(design::font(*look.font));
    // Texts start at the top edge and wrap within the width, at blanks only (paintEvent).
    setAlignment(look.alignment | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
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
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

QStringList Label::wrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    constexpr QChar blank = QLatin1Char(' ');
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // Taken piece by piece, each the blanks before a word and the word. The first piece
        // keeps its blanks; a line after a break starts at its word.
        QString line;
        qsizetype pos = 0;
        const qsizetype size = paragraph.size();
        do {
            const qsizetype start = pos;
            while (pos < size && paragraph[pos] == blank)
                ++pos;
            const qsizetype wordStart = pos;
            while (pos < size && paragraph[pos] != blank)
                ++pos;
            const QString piece = paragraph.mid(start, pos - start);
            if (start == 0 || wordStart == pos ||
                metrics.horizontalAdvance(line + piece) <= width) {
                line += piece;  // blanks at the end never break a line
            } else {
                lines.append(line);
                line = paragraph.mid(wordStart, pos - wordStart);
            }
        } while (pos < size);
        lines.append(line);
    }
    return lines;
}

QStringList Label::shownLines() const
{
    return wrapAtBlanks(text(), QFontMetricsF(font()), textArea().width());
}

// Where QLabel puts its text: inside the frame, and a frame with no indent of its own keeps
// half an "x" clear on the aligned sides.
QRect Label::textArea() const
{
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

// Qt's own word wrap also breaks after "/" and "-"; the windows are designed to break at
// blanks only, so the label draws the lines it has broken itself.
void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, textArea(), flags, palette(), isEnabled(),
                          shownLines().join(QLatin1Char('\n')), foregroundRole());
}
