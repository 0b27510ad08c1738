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
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans")};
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
