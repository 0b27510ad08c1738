// SPDX-License-Identifier: GPL-3.0-or-later
// Qt knows no twips or &H00BBGGRR& colours, and its stand-in for a missing font varies by machine.
// Units of the window designs: twips, colours written as &H00BBGGRR&, and the design font.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace design {

inline constexpr int kTwipsPerPixel = 15;

// All conversions from design units to pixels go through here.
constexpr int px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A place and size given in twips, as the design tables write them.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return QRect(px(left), px(top), px(width), px(height)); }
};

// A colour written as &H00BBGGRR& (blue, green and red bytes).
constexpr QRgb bgr(quint32 value)
{
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Point sizes of the design font. Sizes are turned into pixels at 96 dots per inch so that
// texts keep their designed size against the pixel-exact layout on any screen.
struct FontSpec
{
    double points = 9.75;
    bool bold = false;
    bool italic = false;
};

// "MS Sans Serif" with a Central European sans-serif where it is missing.
QFont font(const FontSpec& look);

}  // namespace design
