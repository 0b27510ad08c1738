// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturebox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColour(QColor colour)
{
    m_back = colour;
    invalidateRendering();
}

void PictureBox::setFrame(Frame frame)
{
    m_frame = frame;
    fitToPicture();
    invalidateRendering();
}

void PictureBox::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToPicture();
}

void PictureBox::setPicture(const Picture& picture)
{
    m_picture = picture;
    fitToPicture();
    updateAccessibleName();
    invalidateRendering();
}

void PictureBox::setAccessibleNames(const QString& empty, const QString& holding)
{
    m_nameEmpty = empty;
    m_nameHolding = holding;
    updateAccessibleName();
}

void PictureBox::updateAccessibleName()
{
    const QString& name = m_picture.isNull() ? m_nameEmpty : m_nameHolding;
    if (name.isEmpty() || name == accessibleName())
        return;
    setAccessibleName(name);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QRect PictureBox::innerRect() const
{
    const int f = frameWidth();
    return rect().adjusted(f, f, -f, -f);
}

void PictureBox::fitToPicture()
{
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::setBlank(bool blank)
{
    if (m_blank == blank)
        return;
    m_blank = blank;
    // Not opaque while blank, so that Qt paints what lies beneath in its place.
    setAttribute(Qt::WA_OpaquePaintEvent, !blank);
    setAttribute(Qt::WA_TransparentForMouseEvents, blank);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_blank)
        return;
    QPainter p(this);
    if (m_frame == Frame::None) {
        // Two operations; not worth keeping a copy of (the menu picture is a large one).
        paintBox(p);
        return;
    }
    // A framed box (the progress slots among them, repainted at every blink of a finale)
    // is drawn once into a kept image and then copied, which is several times cheaper than
    // drawing its edge, ground and picture again.
    const qreal ratio = p.device()->devicePixelRatio();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_rendered.size() != pixels || m_rendered.devicePixelRatio() != ratio) {
        m_rendered = QImage(pixels, QImage::Format_RGB32);
        m_rendered.setDevicePixelRatio(ratio);
        QPainter into(&m_rendered);
        paintBox(into);
    }
    // Drawn whole and clipped to what needs repainting: an unscaled copy takes Qt's plain
    // blit, where copying a source rectangle would go through its general image drawing.
    p.drawImage(QPoint(0, 0), m_rendered);
}

void PictureBox::invalidateRendering()
{
    m_rendered = QImage();
    update();
}

void PictureBox::paintBox(QPainter& p) const
{
    const QRect inner = innerRect();
    p.fillRect(inner, m_back);
    if (!m_picture.isNull()) {
        p.save();
        p.setClipRect(inner);
        p.drawImage(inner.topLeft(), m_picture.forRatio(p.device()->devicePixelRatio()));
        p.restore();
    }
    if (m_frame == Frame::Sunken) {
        // The classic two-pixel sunken edge: shadow outside, dark shadow inside, lit below.
        const QRect r = rect();
        const QColor shadow(0x80, 0x80, 0x80), dark(0, 0, 0), light(0xFF, 0xFF, 0xFF),
            midlight(0xC0, 0xC0, 0xC0);
        // Whole pixels rather than lines, so that at any pixel ratio the edge covers its own
        // pixels and none of the picture's. Qt's qDrawWinPanel (and QFrame::WinPanel) draws
        // lines, which at ratio 2 overlap: the inner edge covers the outer edge's lit pixels.
        auto edge = [&p](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
            p.fillRect(QRect(box.left(), box.top(), box.width() - 1, 1), topLeft);
            p.fillRect(QRect(box.left(), box.top(), 1, box.height() - 1), topLeft);
            p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
            p.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
        };
        edge(r, shadow, light);
        edge(r.adjusted(1, 1, -1, -1), dark, midlight);
    }
    // No focus mark: a picture box with the focus looks the same.
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}
