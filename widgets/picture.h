// SPDX-License-Identifier: GPL-3.0-or-later
// Only QIcon looks for "name@2x", in the file's own format; ours are PNGs in 2x/ for GIF/JPEG/ICO.
// A picture as a box draws it: its designed pixels, and for a high-density screen its 2x
// rendering, read when first needed. QIcon would read every rendering it is given at once,
// and scale one to a fractional ratio itself; a 2x rendering here is read only where a screen
// is dense, and drawn as it is, at ratio 2.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class Picture
{
public:
    Picture() = default;
    // A picture of these pixels alone, with no 2x rendering.
    explicit Picture(QImage designed) : m_image(std::move(designed)) {}

    bool isNull() const { return m_image.isNull(); }
    QSize size() const { return m_image.size(); }
    // The designed pixels.
    const QImage& image() const { return m_image; }
    // What to draw on a device of this pixel ratio: the designed pixels at 1x, the 2x
    // rendering (tagged with ratio 2) above it where there is one. Copies of a picture share
    // its 2x rendering, read once.
    QImage forRatio(qreal devicePixelRatio) const;

private:
    friend class PictureStore;
    struct Doubled;

    QImage m_image;
    std::shared_ptr<Doubled> m_doubled;
};

// The pictures the screens have read, each read once and kept for the screens opened later.
// The program owns one and hands it to every screen that shows pictures.
class PictureStore
{
public:
    PictureStore();

    // The first frame of a picture file; a null picture when it cannot be read.
    Picture load(const QString& path);
    // An icon image drawn at 32 x 32: the 32 x 32 entry of an icon file, or its largest entry
    // scaled down to that size.
    Picture loadIconImage(const QString& path);
    // Every picture file read so far, in order, 2x renderings included.
    QStringList decodedFiles() const { return *m_decoded; }

    // Where the 2x rendering of a picture file lies: "<folder>/2x/<name>@2x.png".
    static QString doubledPath(const QString& path);

private:
    Picture remember(const QString& key, const QString& path, QImage image);

    QHash<QString, Picture> m_byKey;
    // Shared with the pictures handed out, which read their 2x renderings later.
    std::shared_ptr<QStringList> m_decoded;
};
