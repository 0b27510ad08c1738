// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturebox.h"

#include <QAccessible>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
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

void PictureBox::setPicture(const QImage& picture)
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
        p.drawImage(inner.topLeft(), pictures::forRatio(m_picture, p.device()->devicePixelRatio()));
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

namespace pictures {

namespace {

// Pictures are decoded when first asked for and then kept, shared by every copy (a slot's
// reward is a copy of Picture1's). A copy keeps the cache key, under which the file it came
// from is found; its 2x rendering is decoded only when a high-density screen first needs it.
struct Loaded
{
    QHash<QString, QImage> byPath;
    QHash<qint64, QString> pathByKey;
    QHash<qint64, QImage> doubledByKey;
    QStringList decoded;
};

Loaded& loaded()
{
    static Loaded cache;
    return cache;
}

QImage remember(const QString& key, const QString& path, QImage image)
{
    if (image.isNull())
        return image;
    Loaded& cache = loaded();
    cache.pathByKey.insert(image.cacheKey(), path);
    cache.byPath.insert(key, image);
    return image;
}

QImage readFirstFrame(const QString& path)
{
    loaded().decoded.append(path);
    QImageReader reader(path);
    return reader.read();
}

QImage readIconImage(const QString& path)
{
    loaded().decoded.append(path);
    QImageReader reader(path);
    QImage best;
    const int count = qMax(1, reader.imageCount());
    for (int n = 0; n < count; ++n) {
        if (n > 0 && !reader.jumpToImage(n))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        if (image.size() == QSize(32, 32))
            return image;
        if (best.isNull() || image.width() > best.width())
            best = image;
    }
    if (best.isNull())
        return best;
    return best.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage load(const QString& path)
{
    if (const auto found = loaded().byPath.constFind(path); found != loaded().byPath.cend())
        return *found;
    return remember(path, path, readFirstFrame(path));
}

QImage loadIconImage(const QString& path)
{
    const QString key = QStringLiteral("icon:") + path;
    if (const auto found = loaded().byPath.constFind(key); found != loaded().byPath.cend())
        return *found;
    return remember(key, path, readIconImage(path));
}

QString doubledPath(const QString& path)
{
    const QFileInfo file(path);
    return file.path() + QStringLiteral("/2x/") + file.completeBaseName() +
           QStringLiteral("@2x.png");
}

QImage doubled(const QImage& picture)
{
    if (picture.isNull())
        return QImage();
    Loaded& cache = loaded();
    const qint64 key = picture.cacheKey();
    if (const auto found = cache.doubledByKey.constFind(key); found != cache.doubledByKey.cend())
        return *found;
    const auto path = cache.pathByKey.constFind(key);
    if (path == cache.pathByKey.cend())
        return QImage();
    // A picture without a 2x rendering is remembered as such, so the file is tried once.
    // QImageReader gives a file named "…@2x" the device pixel ratio 2.
    const QImage big = readFirstFrame(doubledPath(*path));
    cache.doubledByKey.insert(key, big);
    return big;
}

QStringList decodedFiles()
{
    return loaded().decoded;
}

QImage forRatio(const QImage& picture, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return picture;
    const QImage big = doubled(picture);
    return big.isNull() ? picture : big;
}

}  // namespace pictures
