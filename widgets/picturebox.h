// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's sunken panel overlaps its own edges at ratio 2, and a widget that blinks by hiding loses the
// focus. A box that shows one picture unscaled at its top-left corner. On a high-density screen it
// draws the picture's 2x rendering at the same logical size, so it stays crisp.
#pragma once

#include "widgets/picture.h"

#include <QImage>
#include <QWidget>

class QPainter;

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    enum class Frame { None, Sunken };
    static constexpr int kSunkenFrameWidth = 2;

    PictureBox(const QString& name, QWidget* parent);

    // Transparent pixels and the part the picture does not cover show this colour.
    void setBackColour(QColor colour);
    QColor backColour() const { return m_back; }
    void setFrame(Frame frame);
    Frame frame() const { return m_frame; }
    int frameWidth() const { return m_frame == Frame::Sunken ? kSunkenFrameWidth : 0; }
    // A box sized to its picture takes the picture's size plus the frame.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    // A picture from the PictureStore, or a copy of another box's picture, brings its 2x
    // rendering along.
    void setPicture(const Picture& picture);
    const Picture& picture() const { return m_picture; }
    QRect innerRect() const;

    // A blank box draws nothing and lets the mouse through, so it looks and clicks exactly as
    // if hidden, but it keeps the focus: a box that blinks by hiding would throw the focus off
    // itself at every blink. Screen readers find it not shown while blank, untold.
    void setBlank(bool blank);
    bool isBlank() const { return m_blank; }

    // What a screen reader calls the box: one name while it is empty, another while it holds
    // a picture (a progress slot with or without its reward). Applied on every change.
    void setAccessibleNames(const QString& empty, const QString& holding);

    // A description that a screen reader reads whenever it next presents the box, without
    // being told of it now: QWidget's own description sends a change event, which a reader
    // speaks at once for the focused box. Empty: the box's ordinary description.
    void setQuietDescription(const QString& text) { m_quietDescription = text; }
    const QString& quietDescription() const { return m_quietDescription; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Picture boxes take the focus but do nothing with keys: the window gets them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToPicture();
    void paintBox(QPainter& p) const;
    void invalidateRendering();
    void updateAccessibleName();

    QColor m_back = Qt::white;
    Frame m_frame = Frame::Sunken;
    bool m_autoSize = false;
    bool m_blank = false;
    Picture m_picture;
    QImage m_rendered;  // a framed box as last drawn; redrawn when size or pixel ratio differ
    QString m_nameEmpty;
    QString m_nameHolding;
    QString m_quietDescription;
};
