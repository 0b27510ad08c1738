// A box that shows one picture unscaled at its top-left corner.
#pragma once

#include <QImage>
#include <QWidget>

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

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    QRect innerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Picture boxes take the focus but do nothing with keys: the window gets them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToPicture();

    QColor m_back = Qt::white;
    Frame m_frame = Frame::Sunken;
    bool m_autoSize = false;
    QImage m_picture;
};

namespace pictures {
// The first frame of a picture file, or a null image when it cannot be read.
QImage load(const QString& path);
// An icon image drawn at 32 x 32: the 32 x 32 entry of an icon file, or its largest entry
// scaled down to that size.
QImage loadIconImage(const QString& path);
} // namespace pictures
