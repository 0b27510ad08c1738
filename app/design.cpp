#include "design.h"

#include <QStringList>
#include <cmath>

namespace design {

QFont font(const FontSpec& look)
{
    QFont f;
    // Tried in order: the designed face, its TrueType successor, then metric-compatible
    // faces that Debian ships (fonts-liberation2, fonts-dejavu-core).
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(std::lround(look.points * 96.0 / 72.0)));
    f.setBold(look.bold);
    f.setItalic(look.italic);
    return f;
}

}  // namespace design
