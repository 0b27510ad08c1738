// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picture.h"

#include <QFileInfo>
#include <QImageReader>

#include <optional>

// Where a picture's 2x rendering lies and, once read, the rendering: null where the file has
// none, so that it is tried once.
struct Picture::Doubled
{
    QString path;
    // The store's list, shared so that a 2x rendering read later is still recorded in
    // decodedFiles.
    std::shared_ptr<QStringList> decoded;
    // Empty until first asked for; once read, a null image means the file has none, and it is not
    // tried again.
    std::optional<QImage> image;
};

namespace {

QImage readFirstFrame(const QString& path, QStringList& decoded)
{
    // Listed before reading, so a file that fails to decode is listed too.
    decoded.append(path);
    QImageReader reader(path);
    return reader.read();
}

QImage readIconImage(const QString& path, QStringList& decoded)
{
    decoded.append(path);
    QImageReader reader(path);
    QImage best;
    // A reader that reports no image count still gets one read.
    const int count = qMax(1, reader.imageCount());
    for (int n = 0; n < count; ++n) {
        if (n > 0 && !reader.jumpToImage(n))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        // An exact 32 x 32 entry is returned unscaled; otherwise the widest is kept, so entries of
        // 16 and 48 pixels give the 48 scaled down.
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

QImage Picture::forRatio(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1.0 || !m_doubled)
        return m_image;
    if (!m_doubled->image) {
        // QImageReader gives a file named "…@2x" the device pixel ratio 2.
        m_doubled->image = readFirstFrame(m_doubled->path, *m_doubled->decoded);
    }
    // A missing or unreadable 2x file falls back to the designed pixels.
    return m_doubled->image->isNull() ? m_image : *m_doubled->image;
}

PictureStore::PictureStore() : m_decoded(std::make_shared<QStringList>()) {}

Picture PictureStore::load(const QString& path)
{
    if (const auto found = m_byKey.constFind(path); found != m_byKey.cend())
        return *found;
    return remember(path, path, readFirstFrame(path, *m_decoded));
}

Picture PictureStore::loadIconImage(const QString& path)
{
    // The prefix keeps an icon and a plain load of the same file apart in the cache.
    const QString key = QStringLiteral("icon:") + path;
    if (const auto found = m_byKey.constFind(key); found != m_byKey.cend())
        return *found;
    return remember(key, path, readIconImage(path, *m_decoded));
}

QString PictureStore::doubledPath(const QString& path)
{
    const QFileInfo file(path);
    return file.path() + QStringLiteral("/2x/") + file.completeBaseName() +
           QStringLiteral("@2x.png");
}

Picture PictureStore::remember(const QString& key, const QString& path, QImage image)
{
    Picture picture(std::move(image));
    // Null pictures are not cached, so a later load reads the file again.
    if (picture.isNull())
        return picture;
    picture.m_doubled = std::make_shared<Picture::Doubled>(
        Picture::Doubled{doubledPath(path), m_decoded, std::nullopt});
    m_byKey.insert(key, picture);
    return picture;
}
