/*
 * A widget that paints one picture, unscaled, at the top-left of its inner area over a back
 * colour, inside an optional two-pixel sunken frame, together with loaders for picture and icon
 * files. Setters store their value, refit the box when the size may change, and schedule a
 * repaint. With auto-size on, the box takes the picture's size plus the frame on each side. The
 * box ignores keys, so they go on to its parent.
 */
#include "picturebox.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    // paintEvent covers every pixel (the fill, then the frame edges), so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColour(QColor colour)
{
    m_back = colour;
    update();
}

void PictureBox::setFrame(Frame frame)
{
    m_frame = frame;
    fitToPicture();
    update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    // No update here: a resize repaints by itself, and turning auto-size off keeps the current
    // size.
    m_autoSize = autoSize;
    fitToPicture();
}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

QRect PictureBox::innerRect() const
{
    const int f = frameWidth();
    return rect().adjusted(f, f, -f, -f);
}

void PictureBox::fitToPicture()
{
    // With a 100 x 50 picture and a sunken frame, the box becomes 104 x 54. A null picture leaves
    // the size alone.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = innerRect();
    p.fillRect(inner, m_back);
    if (!m_picture.isNull()) {
        p.save();
        // Clipping keeps a picture larger than the inner area off the frame.
        p.setClipRect(inner);
        p.drawImage(inner.topLeft(), m_picture);
        p.restore();
    }
    if (m_frame == Frame::Sunken) {
        // The classic two-pixel sunken edge: shadow outside, dark shadow inside, lit below.
        const QRect r = rect();
        const QColor shadow(0x80, 0x80, 0x80), dark(0, 0, 0), light(0xFF, 0xFF, 0xFF),
            midlight(0xC0, 0xC0, 0xC0);
        // Top and left stop one pixel short, so the bottom and right colours own the corners they
        // share.
        auto edge = [&p](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
            p.setPen(topLeft);
            p.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
            p.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
            p.setPen(bottomRight);
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
        };
        edge(r, shadow, light);
        // The second ring sits one pixel inside the first, which makes the edge two pixels wide.
        edge(r.adjusted(1, 1, -1, -1), dark, midlight);
    }
    // No focus mark: a picture box with the focus looks the same.
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // An ignored key event is passed on to the parent widget.
    event->ignore();
}

namespace pictures {

QImage load(const QString& path)
{
    QImageReader reader(path);
    return reader.read();
}

QImage loadIconImage(const QString& path)
{
    QImageReader reader(path);
    QImage best;
    // At least one read is tried, even when the reader reports no image count.
    const int count = qMax(1, reader.imageCount());
    for (int n = 0; n < count; ++n) {
        if (n > 0 && !reader.jumpToImage(n))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        // An exact 32 x 32 entry is returned unscaled. Otherwise the widest entry seen so far is
        // kept, and on a tie the first one stays.
        if (image.size() == QSize(32, 32))
            return image;
        if (best.isNull() || image.width() > best.width())
            best = image;
    }
    if (best.isNull())
        return best;
    // The aspect ratio is ignored: a 48 x 48 entry shrinks to 32 x 32, and a 64 x 32 entry would
    // be squeezed to the same size.
    return best.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace pictures
