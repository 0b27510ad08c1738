// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/design.h"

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
    // 24 points would come out as the nearest bitmap, and not scaled at 150 % or 200 %. Its
    // TrueType successor has the same metrics and every Polish letter, and every Windows
    // since 2000 has it.
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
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
    f.setBold(look.bold);
    f.setItalic(look.italic);
    return f;
}

}  // namespace design
