// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"

namespace artwork {

// The name is appended to the resource prefix, so "a.png" gives ":/assets/a.png".
QString picture(QStringView file)
{
    QString path = QStringLiteral(":/assets/");
    return path.append(file);
}

}  // namespace artwork
