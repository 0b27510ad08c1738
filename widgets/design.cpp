// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/design.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace design {

namespace {

// Tried in order: the designed face, its TrueType successor, then metric-compatible faces
// that Debian ships (fonts-liberation2, fonts-dejavu-core).
QStringList candidateFamilies()
{
#ifdef Q_OS_WIN
    // Windows' own "MS Sans Serif" is a bitmap font in a few fixed sizes: the designed 12 to
    // 24 points would come out as the nearest bitmap, and not scaled at 150 % or 200 %.
    // Arial, which every Windows has, has the advance widths of Liberation Sans, the face the
    // Linux program and Wine draw with, so the designed texts that are tested to fit there
    // fit on Windows too; "Dobrych:    10" leaves a tenth of a pixel in its label.
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans")};
#else
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans")};
#endif
}

// The first candidate that is installed, looked up once. Naming only that face spares every
// new size and style a search through fontconfig's substitutes for the missing ones.
const QStringList& designFamilies()
{
    static const QStringList families = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : candidateFamilies()) {
            if (installed.contains(candidate, Qt::CaseInsensitive))
                return QStringList{candidate};
        }
        return candidateFamilies();
    }();
    return families;
}

}  // namespace

QFont font(const FontSpec& look)
{
    QFont f;
    f.setFamilies(designFamilies());
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(std::lround(look.points * 96.0 / 72.0)));
#ifdef Q_OS_WIN
    // At 100 % Qt draws through GDI, which rounds every advance to whole pixels and makes a
    // line up to a few pixels wider than designed ("Dobrych:    10" 82 px in its 81 px
    // label, and broken in two); asking for vertical hinting only makes Qt draw through
    // DirectWrite with the font's own advances, as it already does at 150 % and 200 %.
    f.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    f.setBold(look.bold);
    f.setItalic(look.italic);
    return f;
}

}  // namespace design
