#include "design.h"

#include <QStringList>
#include <cmath>

namespace design {

QFont font(const FontSpec& spec)
{
    QFont f;
    // Tried in order: the designed face, its TrueType successor, then metric-compatible
    // faces that Debian ships (fonts-liberation2, fonts-dejavu-core).
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(std::lround(spec.points * 96.0 / 72.0)));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

} // namespace design
